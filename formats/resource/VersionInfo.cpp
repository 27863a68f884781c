/*
 * Writes and reads a version resource as a tree of nodes. Each node holds a 16-bit total length, a
 * value length and a type, then a UTF-16 key ending in a zero, then its value and its children,
 * each starting on a 4-byte boundary. writeVersionInfo builds a Node tree: the fixed file
 * information at the root, one string table under StringFileInfo, and the translations under
 * VarFileInfo. It checks that the root's length fits 16 bits, then writes the tree recursively.
 * readVersionInfo walks the same layout with readNode, which gives each node a sub-reader of the
 * node's own length.
 */
#include "formats/resource/VersionInfo.h"

#include "formats/core/ByteReader.h"

#include <limits>
#include <memory>

namespace fg::formats {
namespace {

constexpr std::uint16_t kBinary = 0;
constexpr std::uint16_t kText = 1;
constexpr std::size_t kNodeHeader = 6;  // wLength, wValueLength, wType

// Rounds up to a multiple of 4: align4(6) is 8 and align4(8) stays 8.
std::size_t align4(std::size_t n) { return (n + 3) & ~std::size_t{3}; }

// One node of the tree; its length is computed from its key, value and children.
struct Node {
    std::u16string key;
    std::uint16_t type = kBinary;
    ByteVector value;            // the value's bytes
    // Has no default value, so every Node built in this file sets it explicitly.
    std::uint16_t valueLength;   // in bytes for binary values, in characters for text
    std::vector<Node> children;

    // The 6-byte header plus the key and its terminating zero, padded to 4 bytes. "Translation"
    // has 11 characters, so 6 + 24 = 30, which pads to 32.
    std::size_t headerAndKey() const { return align4(kNodeHeader + (key.size() + 1) * 2); }
    std::size_t length() const {
        std::size_t total = headerAndKey() + value.size();
        // Padding is counted before each child, matching write. Nothing is added after the value
        // or after the last child, so a Translation node with n entries is 32 + 4n bytes.
        for (const Node& child : children) total = align4(total) + child.length();
        return total;
    }
    // Every length fits its 16 bits when the root's does.
    void write(ByteWriter& out) const {
        // The length is cast to 16 bits without a check here. writeVersionInfo refuses any root
        // longer than 65,535 bytes, and no child is longer than its parent.
        out.u16(static_cast<std::uint16_t>(length())).u16(valueLength).u16(type);
        for (char16_t c : key) out.u16(c);
        // A zero ends the key, then padding reaches the 4-byte boundary where the value starts.
        out.u16(0).padTo(4);
        out.bytes(value);
        for (const Node& child : children) {
            out.padTo(4);
            child.write(out);
        }
    }
};

// The value length counts characters including the terminating zero, while the value bytes are
// padded. For example "ab" gives valueLength 3 and 8 bytes.
Node textNode(std::u16string key, const std::u16string& text) {
    ByteWriter value;
    for (char16_t c : text) value.u16(c);
    value.u16(0).padTo(4);
    return Node{std::move(key), kText, std::move(value).finish(), static_cast<std::uint16_t>(text.size() + 1), {}};
}

// A text-type node with no value and valueLength 0 that only groups its children.
Node container(std::u16string key, std::vector<Node> children) {
    return Node{std::move(key), kText, {}, 0, std::move(children)};
}

// Writes the signature, the struct version, then eleven fields. readVersionInfo reads them back in
// this same order.
ByteVector fixedBytes(const VS_FIXEDFILEINFO& f) {
    ByteWriter out(VS_FIXEDFILEINFO::kSize);
    out.u32(VS_FIXEDFILEINFO::kSignature).u32(VS_FIXEDFILEINFO::kStructVersion);
    for (std::uint32_t field : {f.fileVersionMS, f.fileVersionLS, f.productVersionMS, f.productVersionLS, f.fileFlagsMask,
                                f.fileFlags, f.fileOS, f.fileType, f.fileSubtype, f.fileDateMS, f.fileDateLS})
        out.u32(field);
    return std::move(out).finish();
}

// A node as read: its key, type, value bytes and children, each a sub-reader.
struct ReadNode {
    std::u16string key;
    std::uint16_t type = 0;
    std::uint16_t valueLength = 0;
    ByteReader rest{Bytes{}};  // the value, then the children
};

// Reads the length first, then seeks back, so the node's sub-reader covers the whole node, length
// included. The smallest node allowed is the header plus a key terminator, 8 bytes. The key ends
// at the first zero. rest starts at the aligned offset after the key, clamped to the node's end so
// that a node ending on an unaligned offset is still read.
Result<ReadNode> readNode(ByteReader& in) {
    const std::size_t start = in.offset();
    FG_TRY(std::uint16_t length, in.u16());
    if (length < kNodeHeader + 2) return in.fail("version record node too short");
    FG_CHECK(in.seek(start));
    FG_TRY(ByteReader node, in.sub(length));
    FG_CHECK(node.skip(2));
    ReadNode out;
    FG_TRY(out.valueLength, node.u16());
    FG_TRY(out.type, node.u16());
    if (out.type > kText) return node.fail("unknown version record node type");
    for (;;) {
        FG_TRY(std::uint16_t c, node.u16());
        if (c == 0) break;
        out.key.push_back(static_cast<char16_t>(c));
    }
    FG_CHECK(node.seek(std::min(align4(node.offset()), node.size())));
    out.rest = node;
    // The next sibling starts at the next 32-bit boundary, if any bytes remain.
    FG_CHECK(in.seek(std::min(align4(in.offset()), in.size())));
    return out;
}

// Reads at most `characters` code units and stops at a zero. The count includes the terminator, so
// for "ab" with 3 it stops on the zero. It then aligns for whatever follows.
Result<std::u16string> readText(ByteReader& in, std::uint16_t characters) {
    std::u16string text;
    for (std::uint16_t i = 0; i < characters; ++i) {
        FG_TRY(std::uint16_t c, in.u16());
        if (c == 0) break;
        text.push_back(static_cast<char16_t>(c));
    }
    FG_CHECK(in.seek(std::min(align4(in.offset()), in.size())));
    return text;
}

// Reads only the first string table, and its key becomes stringTable. Each node inside that table
// is read as one key and value pair.
Status readStringFileInfo(ByteReader& children, VersionInfo& info) {
    FG_TRY(ReadNode table, readNode(children));
    info.stringTable = table.key;
    while (!table.rest.atEnd()) {
        FG_TRY(ReadNode string, readNode(table.rest));
        FG_TRY(std::u16string value, readText(string.rest, string.valueLength));
        info.strings.emplace_back(string.key, value);
    }
    return success();
}

Status readVarFileInfo(ByteReader& children, VersionInfo& info) {
    // Nodes other than Translation are skipped. The Translation value length is in bytes, 4 per
    // entry, so 8 gives two entries.
    while (!children.atEnd()) {
        FG_TRY(ReadNode var, readNode(children));
        if (var.key != u"Translation") continue;
        if (var.valueLength % 4 != 0) return var.rest.fail("translation list is not whole entries");
        for (std::uint16_t i = 0; i < var.valueLength / 4; ++i) {
            FG_TRY(std::uint32_t translation, var.rest.u32());
            info.translations.push_back(translation);
        }
    }
    return success();
}

}  // namespace

Made<ByteVector> writeVersionInfo(const VersionInfo& info) {
    std::vector<Node> strings;
    // Strings are written in the order they appear in info.strings.
    for (const auto& [key, value] : info.strings) strings.push_back(textNode(key, value));
    ByteWriter translations;
    for (std::uint32_t translation : info.translations) translations.u32(translation);
    // This cast can truncate, but more than 65,535 bytes of translations also push the root past
    // the limit, so such input is refused below.
    const auto translationBytes = static_cast<std::uint16_t>(translations.size());
    Node var{u"Translation", kBinary, std::move(translations).finish(), translationBytes, {}};

    Node root{u"VS_VERSION_INFO", kBinary, fixedBytes(info.fixed), static_cast<std::uint16_t>(VS_FIXEDFILEINFO::kSize),
              {container(u"StringFileInfo", {container(info.stringTable, std::move(strings))}),
               container(u"VarFileInfo", {std::move(var)})}};
    // An oversized tree is refused instead of being written with a truncated 16-bit length.
    if (root.length() > std::numeric_limits<std::uint16_t>::max())
        return Message("the version record's strings take more than the 65,535 bytes a record holds");
    ByteWriter out(root.length());
    root.write(out);
    return std::move(out).finish();
}

Result<VersionInfo> readVersionInfo(Bytes stored) {
    ByteReader in(stored);
    FG_TRY(ReadNode root, readNode(in));
    // The root must carry this key and a value exactly the size of the fixed file information. The
    // struct version is read and then ignored.
    if (root.key != u"VS_VERSION_INFO") return Error{"not a version record", 0};
    if (root.valueLength != VS_FIXEDFILEINFO::kSize) return root.rest.fail("fixed file information of the wrong size");
    VersionInfo info;
    FG_TRY(std::uint32_t signature, root.rest.u32());
    if (signature != VS_FIXEDFILEINFO::kSignature) return root.rest.fail("fixed file information without its signature");
    FG_TRY(std::uint32_t structVersion, root.rest.u32());
    (void)structVersion;
    VS_FIXEDFILEINFO& f = info.fixed;
    for (std::uint32_t* field : {&f.fileVersionMS, &f.fileVersionLS, &f.productVersionMS, &f.productVersionLS,
                                 &f.fileFlagsMask, &f.fileFlags, &f.fileOS, &f.fileType, &f.fileSubtype, &f.fileDateMS,
                                 &f.fileDateLS}) {
        FG_TRY(*field, root.rest.u32());
    }
    while (!root.rest.atEnd()) {
        // Children other than StringFileInfo and VarFileInfo are read past and skipped.
        FG_TRY(ReadNode child, readNode(root.rest));
        if (child.key == u"StringFileInfo") FG_CHECK(readStringFileInfo(child.rest, info));
        else if (child.key == u"VarFileInfo") FG_CHECK(readVarFileInfo(child.rest, info));
    }
    return info;
}

}  // namespace fg::formats
