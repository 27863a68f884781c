#pragma once
// Finds the persist objects of a `PowerPoint Document` stream: the
// `Current User` stream names the current user edit, each user edit names
// its persist directory and the edit before it, and the directories map
// persist ids to stream offsets, a later edit's entry replacing an earlier
// one's.

#include "formats/core/ByteReader.h"
#include "formats/core/Result.h"
#include "formats/ppt/RecordTree.h"
#include "formats/ppt/reader/Presentation.h"

#include <unordered_map>
#include <vector>

namespace fg::formats::ppt::reader {

class PersistDirectory {
public:
    // More saves than any document keeps; it ends a cycle of edits.
    static constexpr std::size_t kMaxEdits = 64;
    static constexpr std::uint32_t kHeaderToken = 0xE391C05F;
    static constexpr std::uint32_t kEncryptedHeaderToken = 0xF3D1C4DF;

    static Result<PersistDirectory> read(Bytes currentUserStream, Bytes documentStream);

    const CurrentUser& currentUser() const { return currentUser_; }
    // The current edit first, then the earlier ones.
    const std::vector<UserEdit>& edits() const { return edits_; }
    std::size_t size() const { return offsets_.size(); }

    // The persist object of that id with its children; referencedAt, the
    // offset of the record that names the id, locates an error.
    Result<RecordNode> object(std::uint32_t persistId, std::size_t referencedAt) const;

private:
    Status readEdits();
    Status readDirectory(const UserEdit& edit);

    Bytes document_;
    CurrentUser currentUser_;
    std::vector<UserEdit> edits_;
    std::unordered_map<std::uint32_t, std::uint32_t> offsets_;
};

}  // namespace fg::formats::ppt::reader
