/*
 * Declares one struct per timing-tree atom, each pairing its payload fields and defaults with the
 * record type and version it is written under. Every struct offers write to a ByteWriter, a static
 * read returning a Result, and defaulted field-by-field equality. A fixed payload states its byte
 * count as kWireSize, equal to what write emits. TimeVariantAtom instead computes wireSize from
 * the alternative it holds and keeps its instance number in a field of its own. Named constants
 * give the values that the fields take.
 */
#pragma once
// The atoms of a timing tree of the later animation model, which a slide
// keeps in its program tag: time nodes, their properties and start
// conditions, and the behaviours (set, animate, effect) that act on a
// shape. Fields are named as the format names them.

#include "formats/core/Result.h"
#include "formats/ppt/AtomRecord.h"

#include <cstdint>
#include <string>
#include <variant>

namespace fg::formats::ppt {

// Payload of a time node: its kind (parallel, sequential or behaviour), how it restarts and fills,
// and its duration. The defaults give a parallel node with hold fill and the kIndefinite duration.
struct TimeNodeAtom {
    static constexpr RecordType kType = RecordType::TimeNodeAtom;
    static constexpr std::uint8_t kVersion = 0;
    // Twelve of these bytes are reserved and are not kept as fields.
    static constexpr std::size_t kWireSize = 32;
    // type
    static constexpr std::uint32_t TL_TNT_Parallel = 0;
    static constexpr std::uint32_t TL_TNT_Sequential = 1;
    static constexpr std::uint32_t TL_TNT_Behavior = 3;
    // fill
    static constexpr std::uint32_t TL_TNFT_Remove = 0;
    static constexpr std::uint32_t TL_TNFT_Hold = 3;
    // Which of the fields count.
    static constexpr std::uint32_t fFillProperty = 0x01;
    static constexpr std::uint32_t fRestartProperty = 0x02;
    static constexpr std::uint32_t fGroupingTypeProperty = 0x08;
    static constexpr std::uint32_t fDurationProperty = 0x10;
    // Default of `duration`: a node with no set length.
    static constexpr std::int32_t kIndefinite = -1;

    std::uint32_t restart = 0;
    std::uint32_t type = TL_TNT_Parallel;
    std::uint32_t fill = TL_TNFT_Hold;
    std::int32_t duration = kIndefinite;  // milliseconds
    std::uint32_t flags = 0;

    void write(ByteWriter& out) const;
    static Result<TimeNodeAtom> read(ByteReader& in);
    friend bool operator==(const TimeNodeAtom&, const TimeNodeAtom&) = default;
};

// A typed value: of a node property (the instance names the property), of
// a set behaviour's target value, or an entry of a string or value list.
struct TimeVariantAtom {
    static constexpr RecordType kType = RecordType::TimeVariant;
    static constexpr std::uint8_t kVersion = 0;
    // Node properties, by instance.
    static constexpr std::uint16_t TL_TPID_PresetID = 9;
    static constexpr std::uint16_t TL_TPID_PresetSubType = 10;
    static constexpr std::uint16_t TL_TPID_PresetClass = 11;
    static constexpr std::uint16_t TL_TPID_NodeType = 20;
    // Node types.
    static constexpr std::int32_t TL_TNT_TimingRoot = 9;
    static constexpr std::int32_t TL_TNT_MainSequence = 4;
    static constexpr std::int32_t TL_TNT_AfterEffect = 3;
    static constexpr std::int32_t TL_TPC_Entrance = 1;

    // write and read cover only the typed payload, never this number, so the instance travels
    // outside the payload and is kept here.
    std::uint16_t id = 0;  // instance
    // The alternative held picks the payload's type byte; a string is held without its terminating
    // zero.
    std::variant<bool, std::int32_t, float, std::u16string> value;

    std::uint16_t instance() const { return id; }
    void setInstance(std::uint16_t number) { id = number; }
    // Byte count that write emits for the current value, since this payload has no fixed size.
    std::size_t wireSize() const;
    void write(ByteWriter& out) const;
    static Result<TimeVariantAtom> read(ByteReader& in);
    friend bool operator==(const TimeVariantAtom&, const TimeVariantAtom&) = default;
};

// Payload saying how a sequence's steps run and what moves it on or back; 20 bytes, with one
// reserved word between previousAction and flags.
struct TimeSequenceDataAtom {
    static constexpr RecordType kType = RecordType::TimeSequenceDataAtom;
    static constexpr std::uint8_t kVersion = 0;
    static constexpr std::size_t kWireSize = 20;

    std::uint32_t concurrency = 1;     // one step at a time
    std::uint32_t nextAction = 1;      // seek to the next step
    std::uint32_t previousAction = 0;
    std::uint32_t flags = 3;           // concurrency and next action count

    void write(ByteWriter& out) const;
    static Result<TimeSequenceDataAtom> read(ByteReader& in);
    friend bool operator==(const TimeSequenceDataAtom&, const TimeSequenceDataAtom&) = default;
};

// When a node starts (condition container instance 1), or what moves a
// sequence on (3) or back (4).
struct TimeConditionAtom {
    static constexpr RecordType kType = RecordType::TimeConditionAtom;
    static constexpr std::uint8_t kVersion = 0;
    // Four 32-bit words, in the order the fields are declared.
    static constexpr std::size_t kWireSize = 16;
    static constexpr std::uint32_t TL_TOT_None = 0;
    static constexpr std::uint32_t TL_TOT_VisualElement = 1;
    static constexpr std::uint32_t kOnNext = 9;
    static constexpr std::uint32_t kOnPrevious = 10;

    std::uint32_t triggerObject = TL_TOT_None;
    std::uint32_t triggerEvent = 0;
    std::uint32_t id = 0;
    // Signed and written with i32; read takes it as a u32 and casts it back, so -1 survives the
    // round trip.
    std::int32_t delay = 0;  // milliseconds

    void write(ByteWriter& out) const { out.u32(triggerObject).u32(triggerEvent).u32(id).i32(delay); }
    static Result<TimeConditionAtom> read(ByteReader& in);
    friend bool operator==(const TimeConditionAtom&, const TimeConditionAtom&) = default;
};

// A modifier of a time node: `type` picks one of the kinds below and `value` is its float amount,
// stored by its bits; 8 bytes.
struct TimeModifierAtom {
    static constexpr RecordType kType = RecordType::TimeModifierAtom;
    static constexpr std::uint8_t kVersion = 0;
    static constexpr std::size_t kWireSize = 8;
    static constexpr std::uint32_t kAccelerate = 3;
    static constexpr std::uint32_t kDecelerate = 4;
    static constexpr std::uint32_t kAutoReverse = 5;

    std::uint32_t type = 0;
    float value = 0;

    void write(ByteWriter& out) const;
    static Result<TimeModifierAtom> read(ByteReader& in);
    friend bool operator==(const TimeModifierAtom&, const TimeModifierAtom&) = default;
};

// Common part of every behaviour: how it combines with other behaviours and which optional
// properties it uses; four u32 in declaration order.
struct TimeBehaviorAtom {
    static constexpr RecordType kType = RecordType::TimeBehaviorAtom;
    static constexpr std::uint8_t kVersion = 0;
    static constexpr std::size_t kWireSize = 16;
    // Bits of `flags`; with the default of 0, neither property is marked as used.
    static constexpr std::uint32_t fAdditivePropertyUsed = 0x01;
    static constexpr std::uint32_t fAttributeNamesPropertyUsed = 0x04;
    static constexpr std::uint32_t kAdditiveReplace = 2;

    std::uint32_t flags = 0;
    std::uint32_t behaviorAdditive = kAdditiveReplace;
    std::uint32_t behaviorAccumulate = 0;
    std::uint32_t transformType = 0;

    void write(ByteWriter& out) const { out.u32(flags).u32(behaviorAdditive).u32(behaviorAccumulate).u32(transformType); }
    static Result<TimeBehaviorAtom> read(ByteReader& in);
    friend bool operator==(const TimeBehaviorAtom&, const TimeBehaviorAtom&) = default;
};

// Set-behaviour payload; by default its to property is marked used and its value type is the
// string kind.
struct TimeSetBehaviorAtom {
    static constexpr RecordType kType = RecordType::TimeSetBehaviorAtom;
    static constexpr std::uint8_t kVersion = 0;
    static constexpr std::size_t kWireSize = 8;
    static constexpr std::uint32_t fToPropertyUsed = 0x01;
    static constexpr std::uint32_t kValueString = 1;

    std::uint32_t flags = fToPropertyUsed;
    std::uint32_t valueType = kValueString;

    void write(ByteWriter& out) const { out.u32(flags).u32(valueType); }
    static Result<TimeSetBehaviorAtom> read(ByteReader& in);
    friend bool operator==(const TimeSetBehaviorAtom&, const TimeSetBehaviorAtom&) = default;
};

// Effect-behaviour payload; the default flags mark both transition and type as used, with an
// inward transition.
struct TimeEffectBehaviorAtom {
    static constexpr RecordType kType = RecordType::TimeEffectBehaviorAtom;
    static constexpr std::uint8_t kVersion = 0;
    static constexpr std::size_t kWireSize = 8;
    static constexpr std::uint32_t fTransitionPropertyUsed = 0x01;
    static constexpr std::uint32_t fTypePropertyUsed = 0x02;
    static constexpr std::uint32_t kTransitionIn = 0;

    std::uint32_t flags = fTransitionPropertyUsed | fTypePropertyUsed;
    std::uint32_t effectTransition = kTransitionIn;

    void write(ByteWriter& out) const { out.u32(flags).u32(effectTransition); }
    static Result<TimeEffectBehaviorAtom> read(ByteReader& in);
    friend bool operator==(const TimeEffectBehaviorAtom&, const TimeEffectBehaviorAtom&) = default;
};

// Animate-behaviour payload: calculation mode, flags and value type, in that order; the defaults
// ask for linear calculation of number values.
struct TimeAnimateBehaviorAtom {
    static constexpr RecordType kType = RecordType::TimeAnimateBehaviorAtom;
    static constexpr std::uint8_t kVersion = 0;
    static constexpr std::size_t kWireSize = 12;
    static constexpr std::uint32_t kCalcLinear = 1;
    // By, from, to unused; calculation mode and value type used.
    static constexpr std::uint32_t kModeAndValueType = 0x38;
    static constexpr std::uint32_t kValueNumber = 1;

    std::uint32_t calcMode = kCalcLinear;
    std::uint32_t flags = kModeAndValueType;
    std::uint32_t valueType = kValueNumber;

    void write(ByteWriter& out) const { out.u32(calcMode).u32(flags).u32(valueType); }
    static Result<TimeAnimateBehaviorAtom> read(ByteReader& in);
    friend bool operator==(const TimeAnimateBehaviorAtom&, const TimeAnimateBehaviorAtom&) = default;
};

// A key time of an animate behaviour, in thousandths of its duration; the
// value follows as a TimeVariant.
struct TimeAnimationValueAtom {
    static constexpr RecordType kType = RecordType::TimeAnimationValueAtom;
    static constexpr std::uint8_t kVersion = 0;
    static constexpr std::size_t kWireSize = 4;

    // For example, 500 marks the point halfway through the behaviour's duration; signed, it is
    // written with i32 and read through the u32 cast.
    std::int32_t time = 0;

    void write(ByteWriter& out) const { out.i32(time); }
    static Result<TimeAnimationValueAtom> read(ByteReader& in);
    friend bool operator==(const TimeAnimationValueAtom&, const TimeAnimationValueAtom&) = default;
};

// The shape a behaviour acts on.
struct VisualShapeAtom {
    static constexpr RecordType kType = RecordType::VisualShapeAtom;
    static constexpr std::uint8_t kVersion = 0;
    // Type, reference type, shape id and two signed data words, both -1 by default.
    static constexpr std::size_t kWireSize = 20;
    static constexpr std::uint32_t TL_TVET_Shape = 0;
    static constexpr std::uint32_t TL_ET_ShapeType = 1;

    std::uint32_t type = TL_TVET_Shape;
    std::uint32_t refType = TL_ET_ShapeType;
    std::uint32_t id = 0;  // the shape id
    std::int32_t data1 = -1;
    std::int32_t data2 = -1;

    void write(ByteWriter& out) const { out.u32(type).u32(refType).u32(id).i32(data1).i32(data2); }
    static Result<VisualShapeAtom> read(ByteReader& in);
    friend bool operator==(const VisualShapeAtom&, const VisualShapeAtom&) = default;
};

// The slide itself as the object of a condition.
struct VisualPageAtom {
    static constexpr RecordType kType = RecordType::VisualPageAtom;
    static constexpr std::uint8_t kVersion = 0;
    static constexpr std::size_t kWireSize = 4;

    // Defaults to 1 and is written as the payload's single u32.
    std::uint32_t type = 1;

    void write(ByteWriter& out) const { out.u32(type); }
    static Result<VisualPageAtom> read(ByteReader& in);
    friend bool operator==(const VisualPageAtom&, const VisualPageAtom&) = default;
};

}  // namespace fg::formats::ppt
