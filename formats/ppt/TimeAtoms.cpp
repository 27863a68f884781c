/*
 * Serializes and parses the fixed-layout payloads of the timing-tree atoms declared in the header.
 * Each write emits the fields in wire order, with reserved words written as zeros. Each read
 * consumes them in the same order from a ByteReader and returns the first read error. Atoms whose
 * payload is only a run of 32-bit fields share one generic reader that takes member pointers in
 * wire order. Atoms with reserved gaps or float fields spell their layout out by hand.
 * TimeVariantAtom has the one variable-length payload: a type byte selects how the rest is read,
 * and a string takes every byte left in the reader.
 */
#include "formats/ppt/TimeAtoms.h"

#include "formats/ppt/DocumentAtoms.h"

#include <bit>

namespace fg::formats::ppt {
namespace {

// The leading type byte of a TimeVariantAtom payload; any byte outside these four falls out of
// read's switch to the unknown-type error.
enum class VariantType : std::uint8_t { Bool = 0, Int = 1, Float = 2, String = 3 };

// Reads one u32 per member pointer, in argument order, into a default-built Atom, so the order
// given must be the order write emits. A signed member such as a delay receives the u32 through
// static_cast, so 0xFFFFFFFF becomes -1.
template <typename Atom, typename... Fields>
Result<Atom> readU32Fields(ByteReader& in, Fields Atom::*... fields) {
    Atom a;
    Status status = success();
    // Once a read has failed, the remaining fields are skipped, so the first error is the one
    // returned.
    auto one = [&](auto Atom::*field) {
        if (!status.ok()) return;
        auto value = in.u32();
        if (!value.ok()) {
            status = value.error();
            return;
        }
        a.*field = static_cast<std::remove_reference_t<decltype(a.*field)>>(*value);
    };
    (one(fields), ...);
    if (!status.ok()) return status.error();
    return a;
}

}  // namespace

void TimeNodeAtom::write(ByteWriter& out) const {
    // 32 bytes in all: reserved word, restart, type, fill, reserved word, four zero bytes,
    // duration, flags; read skips the same 4 and then 8 bytes.
    out.u32(0 /* reserved */).u32(restart).u32(type).u32(fill).u32(0 /* reserved */).zeros(4);
    out.i32(duration).u32(flags);
}

Result<TimeNodeAtom> TimeNodeAtom::read(ByteReader& in) {
    TimeNodeAtom a;
    FG_CHECK(in.skip(4));
    FG_TRY(a.restart, in.u32());
    FG_TRY(a.type, in.u32());
    FG_TRY(a.fill, in.u32());
    // Skips the second reserved word together with the four zero bytes after it.
    FG_CHECK(in.skip(8));
    FG_TRY(a.duration, in.i32());
    FG_TRY(a.flags, in.u32());
    return a;
}

// Must match what write emits: the type byte plus one flag byte, four value bytes, or the UTF-16
// units with a terminating zero; for example, u"ab" gives 1 + 3 * 2 = 7.
std::size_t TimeVariantAtom::wireSize() const {
    if (const auto* text = std::get_if<std::u16string>(&value)) return 1 + (text->size() + 1) * 2;
    if (std::holds_alternative<bool>(value)) return 2;
    return 5;
}

// A default-constructed variant holds bool false, so a default atom writes as the Bool case.
void TimeVariantAtom::write(ByteWriter& out) const {
    if (const auto* flag = std::get_if<bool>(&value)) {
        out.u8(static_cast<std::uint8_t>(VariantType::Bool)).u8(*flag ? 1 : 0);
    } else if (const auto* number = std::get_if<std::int32_t>(&value)) {
        out.u8(static_cast<std::uint8_t>(VariantType::Int)).i32(*number);
    } else if (const auto* real = std::get_if<float>(&value)) {
        // A float travels as its bit pattern, written as a u32 and restored with bit_cast in read.
        out.u8(static_cast<std::uint8_t>(VariantType::Float)).u32(std::bit_cast<std::uint32_t>(*real));
    } else {
        out.u8(static_cast<std::uint8_t>(VariantType::String));
        writeUtf16(out, std::get<std::u16string>(value));
        // The terminating zero unit, which wireSize counts and read requires.
        out.u16(0);
    }
}

Result<TimeVariantAtom> TimeVariantAtom::read(ByteReader& in) {
    TimeVariantAtom a;
    FG_TRY(std::uint8_t kind, in.u8());
    switch (static_cast<VariantType>(kind)) {
        case VariantType::Bool: {
            FG_TRY(std::uint8_t flag, in.u8());
            // Only 0 and 1 are accepted, so no other byte is silently turned into true.
            if (flag > 1) return in.fail("boolean time variant neither 0 nor 1");
            a.value = flag == 1;
            return a;
        }
        case VariantType::Int: {
            FG_TRY(std::int32_t number, in.i32());
            a.value = number;
            return a;
        }
        case VariantType::Float: {
            FG_TRY(std::uint32_t bits, in.u32());
            a.value = std::bit_cast<float>(bits);
            return a;
        }
        case VariantType::String: {
            // A string takes all bytes left in the reader, so the reader must end where the
            // payload ends; requiring at least one whole unit keeps text.back() below on a
            // non-empty string.
            if (in.remaining() < 2 || in.remaining() % 2 != 0) return in.fail("time variant string of odd length");
            FG_TRY(std::u16string text, readUtf16(in, in.remaining() / 2));
            if (text.back() != u'\0') return in.fail("time variant string without its terminating zero");
            // The terminator is dropped so the stored string carries none; write adds it back.
            text.pop_back();
            a.value = std::move(text);
            return a;
        }
    }
    return in.fail("unknown time variant type " + std::to_string(kind));
}

void TimeSequenceDataAtom::write(ByteWriter& out) const {
    // 20 bytes; the fourth word is reserved and written as zero, and read skips it.
    out.u32(concurrency).u32(nextAction).u32(previousAction).u32(0 /* reserved */).u32(flags);
}

Result<TimeSequenceDataAtom> TimeSequenceDataAtom::read(ByteReader& in) {
    TimeSequenceDataAtom a;
    FG_TRY(a.concurrency, in.u32());
    FG_TRY(a.nextAction, in.u32());
    FG_TRY(a.previousAction, in.u32());
    FG_CHECK(in.skip(4));
    FG_TRY(a.flags, in.u32());
    return a;
}

// Wire order: triggerObject, triggerEvent, id, delay, the same order that write in the header
// uses.
Result<TimeConditionAtom> TimeConditionAtom::read(ByteReader& in) {
    return readU32Fields(in, &TimeConditionAtom::triggerObject, &TimeConditionAtom::triggerEvent, &TimeConditionAtom::id,
                         &TimeConditionAtom::delay);
}

// The float value goes out as its bit pattern in the second u32.
void TimeModifierAtom::write(ByteWriter& out) const { out.u32(type).u32(std::bit_cast<std::uint32_t>(value)); }

Result<TimeModifierAtom> TimeModifierAtom::read(ByteReader& in) {
    TimeModifierAtom a;
    FG_TRY(a.type, in.u32());
    FG_TRY(std::uint32_t bits, in.u32());
    a.value = std::bit_cast<float>(bits);
    return a;
}

Result<TimeBehaviorAtom> TimeBehaviorAtom::read(ByteReader& in) {
    return readU32Fields(in, &TimeBehaviorAtom::flags, &TimeBehaviorAtom::behaviorAdditive,
                         &TimeBehaviorAtom::behaviorAccumulate, &TimeBehaviorAtom::transformType);
}

Result<TimeSetBehaviorAtom> TimeSetBehaviorAtom::read(ByteReader& in) {
    return readU32Fields(in, &TimeSetBehaviorAtom::flags, &TimeSetBehaviorAtom::valueType);
}

Result<TimeEffectBehaviorAtom> TimeEffectBehaviorAtom::read(ByteReader& in) {
    return readU32Fields(in, &TimeEffectBehaviorAtom::flags, &TimeEffectBehaviorAtom::effectTransition);
}

Result<TimeAnimateBehaviorAtom> TimeAnimateBehaviorAtom::read(ByteReader& in) {
    // calcMode precedes flags on the wire, as it does in write.
    return readU32Fields(in, &TimeAnimateBehaviorAtom::calcMode, &TimeAnimateBehaviorAtom::flags,
                         &TimeAnimateBehaviorAtom::valueType);
}

Result<TimeAnimationValueAtom> TimeAnimationValueAtom::read(ByteReader& in) {
    return readU32Fields(in, &TimeAnimationValueAtom::time);
}

// Five words; data1 and data2 are signed and come back through the u32 cast.
Result<VisualShapeAtom> VisualShapeAtom::read(ByteReader& in) {
    return readU32Fields(in, &VisualShapeAtom::type, &VisualShapeAtom::refType, &VisualShapeAtom::id,
                         &VisualShapeAtom::data1, &VisualShapeAtom::data2);
}

Result<VisualPageAtom> VisualPageAtom::read(ByteReader& in) { return readU32Fields(in, &VisualPageAtom::type); }

}  // namespace fg::formats::ppt
