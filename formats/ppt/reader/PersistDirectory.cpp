#include "formats/ppt/reader/PersistDirectory.h"

#include "formats/core/Cp1251.h"
#include "formats/ppt/reader/RecordBody.h"

#include <algorithm>

namespace fg::formats::ppt::reader {
namespace {

constexpr std::size_t kCurrentUserFixedLength = 20;  // size to unused
constexpr std::uint32_t kCurrentUserSize = 0x14;
constexpr std::size_t kUserEditLength = 28;
constexpr std::uint32_t kPersistIdBits = 0xFFFFF;
constexpr int kPersistCountShift = 20;

Result<CurrentUser> readCurrentUser(Bytes stream) {
    FG_TRY(RecordNode atom, RecordTree::readAt(stream, 0));
    if (!is(atom, RecordType::CurrentUserAtom)) return Error{"`Current User` holds no CurrentUserAtom", 0};
    FG_TRY(ByteReader in, atomBody(atom, kCurrentUserFixedLength));
    FG_TRY(std::uint32_t size, in.u32());
    if (size != kCurrentUserSize) return in.fail("CurrentUserAtom size is not 20");
    FG_TRY(std::uint32_t token, in.u32());
    if (token == PersistDirectory::kEncryptedHeaderToken) return in.fail("the document is encrypted");
    if (token != PersistDirectory::kHeaderToken) return in.fail("CurrentUserAtom has no valid header token");
    CurrentUser user;
    FG_TRY(user.offsetToCurrentEdit, in.u32());
    FG_TRY(std::uint16_t nameLength, in.u16());
    FG_CHECK(in.skip(2 + 1 + 1 + 2));  // docFileVersion, majorVersion, minorVersion, unused
    FG_TRY(Bytes ansiName, in.bytes(nameLength));
    user.userName = decodeCp1251(ansiName);
    // relVersion and the UTF-16 copy of the name are optional.
    if (in.remaining() >= 4 + std::size_t{nameLength} * 2) {
        FG_CHECK(in.skip(4));
        std::u16string name;
        for (std::uint16_t i = 0; i < nameLength; ++i) {
            FG_TRY(std::uint16_t c, in.u16());
            name.push_back(static_cast<char16_t>(c));
        }
        user.userName = std::move(name);
    }
    return user;
}

}  // namespace

Result<PersistDirectory> PersistDirectory::read(Bytes currentUserStream, Bytes documentStream) {
    PersistDirectory directory;
    directory.document_ = documentStream;
    FG_TRY(directory.currentUser_, readCurrentUser(currentUserStream));
    FG_CHECK(directory.readEdits());
    return directory;
}

Status PersistDirectory::readEdits() {
    std::size_t offset = currentUser_.offsetToCurrentEdit;
    std::size_t referencedAt = 0;
    while (true) {
        if (edits_.size() == kMaxEdits) return Error{"more than 64 user edits, or edits in a cycle", referencedAt};
        if (offset >= document_.size())
            return Error{"user edit at " + std::to_string(offset) + " lies past the document stream", referencedAt};
        FG_TRY(RecordNode atom, RecordTree::readAt(document_, offset));
        if (!is(atom, RecordType::UserEditAtom)) return Error{"no UserEditAtom where the edit chain points", offset};
        FG_TRY(ByteReader in, atomBody(atom, kUserEditLength));
        UserEdit edit;
        edit.offset = offset;
        FG_TRY(edit.lastSlideIdRef, in.u32());
        FG_CHECK(in.skip(2 + 1 + 1));  // version, minorVersion, majorVersion
        FG_TRY(edit.offsetLastEdit, in.u32());
        FG_TRY(edit.offsetPersistDirectory, in.u32());
        FG_TRY(edit.docPersistIdRef, in.u32());
        FG_TRY(edit.persistIdSeed, in.u32());
        FG_CHECK(readDirectory(edit));
        edits_.push_back(edit);
        // Offsets only go back: an edit stands after the one it amends.
        if (edit.offsetLastEdit == 0) return success();
        if (edit.offsetLastEdit >= offset) return Error{"user edit points forward to an earlier edit", offset};
        referencedAt = offset;
        offset = edit.offsetLastEdit;
    }
}

Status PersistDirectory::readDirectory(const UserEdit& edit) {
    if (edit.offsetPersistDirectory >= document_.size())
        return Error{"persist directory at " + std::to_string(edit.offsetPersistDirectory) +
                         " lies past the document stream of " + std::to_string(document_.size()) + " bytes",
                     edit.offset};
    FG_TRY(RecordNode atom, RecordTree::readAt(document_, edit.offsetPersistDirectory));
    if (!is(atom, RecordType::PersistDirectoryAtom))
        return Error{"no PersistDirectoryAtom where the user edit points", edit.offsetPersistDirectory};
    FG_TRY(ByteReader in, atomBody(atom, 0));
    while (!in.atEnd()) {
        FG_TRY(std::uint32_t entry, in.u32());
        const std::uint32_t firstId = entry & kPersistIdBits;
        const std::uint32_t count = entry >> kPersistCountShift;
        if (count > in.remaining() / 4) return in.fail("persist directory entry counts more offsets than it holds");
        for (std::uint32_t i = 0; i < count; ++i) {
            const std::size_t at = in.absoluteOffset();
            FG_TRY(std::uint32_t objectOffset, in.u32());
            if (objectOffset >= document_.size())
                return Error{"persist object " + std::to_string(firstId + i) + " at " + std::to_string(objectOffset) +
                                 " lies past the document stream of " + std::to_string(document_.size()) + " bytes",
                             at};
            // A later edit's entry stands; the earlier one's is kept only for
            // ids the later edits left alone.
            offsets_.try_emplace(firstId + i, objectOffset);
        }
    }
    return success();
}

Result<RecordNode> PersistDirectory::object(std::uint32_t persistId, std::size_t referencedAt) const {
    auto found = offsets_.find(persistId);
    if (found == offsets_.end())
        return Error{"persist id " + std::to_string(persistId) + " is missing from the persist directory", referencedAt};
    return RecordTree::readAt(document_, found->second);
}

}  // namespace fg::formats::ppt::reader
