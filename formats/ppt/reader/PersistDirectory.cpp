/*
 * Builds the map from persist id to document-stream offset. read parses the CurrentUserAtom at the
 * start of the `Current User` stream. readEdits then walks the user edits from the current one
 * back through offsetLastEdit, and reads each edit's persist directory before moving on. The
 * current edit comes first and try_emplace keeps the first entry for an id, so newer offsets win.
 * object reads the record at an id's offset on demand. An error carries the offset of the record
 * that pointed to the bad place.
 */
#include "formats/ppt/reader/PersistDirectory.h"

#include "formats/ppt/AtomRecord.h"

namespace fg::formats::ppt::reader {
namespace {

// A persist directory entry: the id and count word, then the offsets.
constexpr std::size_t kEntryWord = 4;
constexpr std::size_t kOffsetSize = 4;

// The record at an offset that an earlier record points to.
Result<RecordNode> recordAt(Bytes stream, std::size_t offset, std::size_t referencedAt, const char* what) {
    // An offset equal to the stream size counts as past the end, since no record can start there.
    if (offset >= stream.size())
        return Error{std::string(what) + " at " + std::to_string(offset) + " lies past the document stream of " +
                         std::to_string(stream.size()) + " bytes",
                     referencedAt};
    return RecordTree::readAt(stream, offset);
}

}  // namespace

Result<PersistDirectory> PersistDirectory::read(Bytes currentUserStream, Bytes documentStream) {
    PersistDirectory directory;
    directory.document_ = documentStream;
    FG_TRY(RecordNode atom, RecordTree::readAt(currentUserStream, 0));
    FG_TRY(directory.currentUser_, readAtom<CurrentUserAtom>(atom));
    FG_CHECK(directory.readEdits());
    return directory;
}

Status PersistDirectory::readEdits() {
    // referencedAt starts at 0: the current edit's offset comes from the `Current User` stream,
    // whose atom is read at offset 0.
    std::size_t offset = currentUser_.offsetToCurrentEdit;
    std::size_t referencedAt = 0;
    while (true) {
        // The count is checked before each read, so 64 edits are the most kept; needing a 65th
        // fails.
        if (edits_.size() == kMaxEdits) return Error{"more than 64 user edits, or edits in a cycle", referencedAt};
        FG_TRY(RecordNode node, recordAt(document_, offset, referencedAt, "user edit"));
        FG_TRY(UserEditAtom edit, readAtom<UserEditAtom>(node));
        FG_CHECK(readDirectory(edit, offset));
        edits_.push_back(edit);
        // Example: a current edit at 5000 whose offsetLastEdit is 3000, and an edit at 3000 whose
        // offsetLastEdit is 0, leave edits_ holding the 5000 edit, then the 3000 one.
        if (edit.offsetLastEdit == 0) return success();
        // An edit stands after the one it amends; pointing forward is a cycle.
        if (edit.offsetLastEdit >= offset) return Error{"user edit points forward to an earlier edit", offset};
        referencedAt = offset;
        offset = edit.offsetLastEdit;
    }
}

Status PersistDirectory::readDirectory(const UserEditAtom& edit, std::size_t editOffset) {
    FG_TRY(RecordNode node, recordAt(document_, edit.offsetPersistDirectory, editOffset, "persist directory"));
    FG_TRY(PersistDirectoryAtom directory, readAtom<PersistDirectoryAtom>(node));
    // at moves through the atom body in step with the entries: 4 bytes for each entry's id and
    // count word, then 4 for each offset. An error therefore names that offset's own bytes.
    // Example: an entry with persistId 1 and two offsets maps ids 1 and 2, read at body+4 and
    // body+8.
    std::size_t at = node.offset + RecordHeader::kSize;
    for (const PersistDirectoryEntry& entry : directory.rgPersistDirEntry) {
        at += kEntryWord;
        for (std::size_t i = 0; i < entry.offsets.size(); ++i, at += kOffsetSize) {
            const std::uint32_t id = entry.persistId + static_cast<std::uint32_t>(i);
            if (entry.offsets[i] >= document_.size())
                return Error{"persist object " + std::to_string(id) + " at " + std::to_string(entry.offsets[i]) +
                                 " lies past the document stream of " + std::to_string(document_.size()) + " bytes",
                             at};
            // A later edit's entry stands; an earlier one's only fills in
            // the ids that later edits left alone.
            offsets_.try_emplace(id, entry.offsets[i]);
        }
    }
    return success();
}

// An unknown id is an error at referencedAt. The stored offset was already checked against the
// stream size when the directory was read.
Result<RecordNode> PersistDirectory::object(std::uint32_t persistId, std::size_t referencedAt) const {
    auto found = offsets_.find(persistId);
    if (found == offsets_.end())
        return Error{"persist id " + std::to_string(persistId) + " is missing from the persist directory", referencedAt};
    return RecordTree::readAt(document_, found->second);
}

}  // namespace fg::formats::ppt::reader
