#pragma once
// Finds the persist objects of a `PowerPoint Document` stream: the
// `Current User` stream names the current user edit, each user edit names
// its persist directory and the edit before it, and the directories map
// persist ids to stream offsets, a later edit's entry replacing an earlier
// one's.

#include "formats/core/ByteReader.h"
#include "formats/core/Result.h"
#include "formats/ppt/DocumentAtoms.h"
#include "formats/ppt/RecordTree.h"

#include <unordered_map>
#include <vector>

namespace fg::formats::ppt::reader {

class PersistDirectory {
public:
    // More saves than any document keeps; it ends a cycle of edits.
    static constexpr std::size_t kMaxEdits = 64;

    static Result<PersistDirectory> read(Bytes currentUserStream, Bytes documentStream);

    const CurrentUserAtom& currentUser() const { return currentUser_; }
    // The current edit first, then the earlier ones.
    const std::vector<UserEditAtom>& edits() const { return edits_; }
    // Where the current edit stands in the document stream.
    std::size_t currentEditOffset() const { return currentUser_.offsetToCurrentEdit; }

    // The persist object of that id with its children; referencedAt, the
    // offset of the record that names the id, locates an error.
    Result<RecordNode> object(std::uint32_t persistId, std::size_t referencedAt) const;

private:
    Status readEdits();
    Status readDirectory(const UserEditAtom& edit, std::size_t editOffset);

    Bytes document_;
    CurrentUserAtom currentUser_;
    std::vector<UserEditAtom> edits_;
    std::unordered_map<std::uint32_t, std::uint32_t> offsets_;
};

}  // namespace fg::formats::ppt::reader
