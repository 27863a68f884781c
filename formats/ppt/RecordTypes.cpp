/*
 * Maps a record type number to its name through a switch generated from the shared table; a number
 * missing from the table falls through to an empty view.
 */
#include "formats/ppt/RecordTypes.h"

namespace fg::formats::ppt {

std::string_view recordTypeName(std::uint16_t type) {
    switch (static_cast<RecordType>(type)) {
#define FG_PPT_RECORD_NAME(name, number) \
    case RecordType::name:               \
        return #name;
        FG_PPT_RECORD_TYPES(FG_PPT_RECORD_NAME)
#undef FG_PPT_RECORD_NAME
    }
    return {};
}

}  // namespace fg::formats::ppt
