#pragma once
// The one way a typed atom becomes a record and a record becomes a typed
// atom again. An atom type states its record type and version, its body
// (`write`, `read`) and its wire size: a constant `kWireSize` for atoms of
// fixed size, else a `wireSize()` member. Atoms whose record instance
// carries a field give it by `instance()` and take it back by
// `setInstance`.

#include "formats/core/ByteReader.h"
#include "formats/core/ByteWriter.h"
#include "formats/core/Result.h"
#include "formats/ppt/Record.h"
#include "formats/ppt/RecordTree.h"

#include <string>

namespace fg::formats::ppt {

template <typename Atom>
std::size_t atomWireSize(const Atom& atom) {
    if constexpr (requires { Atom::kWireSize; })
        return Atom::kWireSize;
    else
        return atom.wireSize();
}

template <typename Atom>
std::uint16_t atomInstance(const Atom& atom) {
    if constexpr (requires { atom.instance(); })
        return atom.instance();
    else
        return 0;
}

template <typename Atom>
Record toRecord(const Atom& atom) {
    ByteWriter out(atomWireSize(atom));
    atom.write(out);
    return Record::atom(Atom::kType, std::move(out).finish(), atomInstance(atom), Atom::kVersion);
}

// Atoms whose body cannot be read without the instance take it first.
template <typename Atom>
Result<Atom> readBody(ByteReader& in, std::uint16_t instance) {
    if constexpr (requires { Atom::readWithInstance(in, instance); })
        return Atom::readWithInstance(in, instance);
    else
        return Atom::read(in);
}

// Reads a record's body as the atom; fails on another record type or on a
// body whose length is not the atom's.
template <typename Atom>
Result<Atom> readAtom(const RecordNode& node) {
    if (node.header.recType != static_cast<std::uint16_t>(Atom::kType))
        return Error{"record " + std::to_string(node.header.recType) + " is not the expected atom", node.offset};
    ByteReader in(node.body, node.offset + RecordHeader::kSize);
    FG_TRY(Atom atom, readBody<Atom>(in, node.header.recInstance));
    if constexpr (requires { atom.setInstance(std::uint16_t{}); }) atom.setInstance(node.header.recInstance);
    if (!in.atEnd()) return in.fail("atom body longer than its fields");
    return atom;
}

}  // namespace fg::formats::ppt
