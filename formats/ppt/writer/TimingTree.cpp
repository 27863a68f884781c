/*
 * Builds a slide's entrance animations as a tree of time-node records and stores the tree in a
 * program tag. steps gathers each animated shape's timeline effects in entrance order. root nests
 * them as follows: a timing root holds a main sequence, which holds one parallel group that begins
 * with the slide, and each child of that group waits for a running start offset and then runs one
 * effect node. programTags encodes that root, appends an empty build list and puts both in a
 * binary tag. length gives both the running offsets and the behaviour durations, so the two agree.
 */
#include "formats/ppt/writer/TimingTree.h"

#include "formats/ppt/DocumentAtoms.h"
#include "formats/ppt/TimeAtoms.h"

#include <algorithm>

namespace fg::formats::ppt {
namespace {

using Kind = model::TimedEffect::Kind;
using Direction = model::TimedEffect::Direction;

// Preset numbers of the entrance effects, and the subtypes of their directions.
constexpr std::int32_t kPresetAppear = 1;
constexpr std::int32_t kPresetFlyIn = 2;
constexpr std::int32_t kPresetCircle = 6;
constexpr std::int32_t kPresetStretch = 17;
constexpr std::int32_t kPresetRandom = 24;
constexpr std::int32_t kSubtypeCircleOut = 32;
constexpr std::int32_t kSubtypeAcross = 10;
constexpr std::uint16_t kConditionBegin = 1;
constexpr std::uint16_t kConditionNext = 3;
constexpr std::uint16_t kConditionPrevious = 4;
constexpr std::uint16_t kTargetValue = 1;
// Key times of an animation value list run from 0 to this value. animate writes its start value at
// 0 and its end value at kEndTime, so each animation spans its whole behaviour.
constexpr std::int32_t kEndTime = 1000;  // key times in thousandths

// Maps a direction to the subtype stored as TL_TPID_PresetSubType. The final return is reached
// only for a value outside the listed enumerators, and it gives the same subtype as TopLeft.
std::int32_t flySubtype(Direction direction) {
    switch (direction) {
        case Direction::Top: return 1;
        case Direction::Right: return 2;
        case Direction::TopRight: return 3;
        case Direction::Bottom: return 4;
        case Direction::BottomRight: return 6;
        case Direction::Left: return 8;
        case Direction::TopLeft: return 9;
        case Direction::BottomLeft: return 12;
    }
    return 9;
}

// Both helpers build a TimeVariantAtom. property carries an integer under a property id. text
// carries a string under an instance: kTargetValue for a behaviour's target value, or 0 inside a
// list.
TimeVariantAtom property(std::uint16_t id, std::int32_t value) { return TimeVariantAtom{id, value}; }
TimeVariantAtom text(std::uint16_t instance, std::u16string value) { return TimeVariantAtom{instance, std::move(value)}; }

// Every time node is laid out this way: the node atom, then the property list, then the given
// children in order. The property list is written even when it is empty.
Record node(const TimeNodeAtom& atom, const std::vector<TimeVariantAtom>& properties, std::vector<Record> rest) {
    Record list = Record::container(RecordType::TimePropertyList);
    for (const TimeVariantAtom& each : properties) list.add(toRecord(each));
    Record container = Record::container(RecordType::ExtTimeNodeContainer, {toRecord(atom), std::move(list)}, 1);
    for (Record& child : rest) container.add(std::move(child));
    return container;
}

// A parallel node with indefinite duration that holds its end state. Only the fill is flagged as
// set. It wraps each effect and each step of the sequence.
TimeNodeAtom group() { return {0, TimeNodeAtom::TL_TNT_Parallel, TimeNodeAtom::TL_TNFT_Hold, TimeNodeAtom::kIndefinite, TimeNodeAtom::fFillProperty}; }

// Behaviour nodes always flag the grouping type and the duration. The fill flag is added only for
// Hold, so a Remove node, as filter makes, leaves its fill unflagged.
TimeNodeAtom behaviorNode(std::uint32_t fill, std::int32_t duration) {
    std::uint32_t flags = TimeNodeAtom::fGroupingTypeProperty | TimeNodeAtom::fDurationProperty;
    if (fill == TimeNodeAtom::TL_TNFT_Hold) flags |= TimeNodeAtom::fFillProperty;
    return {0, TimeNodeAtom::TL_TNT_Behavior, fill, duration, flags};
}

// A begin condition with instance kConditionBegin. It carries only a delay in milliseconds,
// counted from the start of the enclosing node.
Record beginAfter(std::int32_t delay) {
    return Record::container(RecordType::TimeConditionContainer, {toRecord(TimeConditionAtom{.delay = delay})}, kConditionBegin);
}

// A condition that fires on the given event of the slide itself, a page visual element. The
// instance says which of the sequence's condition lists it belongs to.
Record onSlide(std::uint16_t instance, std::uint32_t event) {
    const TimeConditionAtom atom{TimeConditionAtom::TL_TOT_VisualElement, event, 0, 0};
    return Record::container(RecordType::TimeConditionContainer,
                             {toRecord(atom), Record::container(RecordType::TimeClientVisualElement, {toRecord(VisualPageAtom{})})},
                             instance);
}

// The part shared by set, effect and animate behaviours: the atom with its flags and additive
// mode, then the attribute names if there are any, then the target shape named by spid. The name
// list's instance is its count. Callers pass fAttributeNamesPropertyUsed exactly when they pass
// names.
Record behavior(std::uint32_t flags, std::uint32_t additive, const std::vector<std::u16string>& attributes, std::uint32_t spid) {
    Record container = Record::container(RecordType::TimeBehaviorContainer, {toRecord(TimeBehaviorAtom{flags, additive, 0, 0})});
    if (!attributes.empty()) {
        Record names = Record::container(RecordType::TimeStringList, {}, static_cast<std::uint16_t>(attributes.size()));
        for (const std::u16string& name : attributes) names.add(toRecord(text(0, name)));
        container.add(std::move(names));
    }
    container.add(Record::container(RecordType::TimeClientVisualElement, {toRecord(VisualShapeAtom{.id = spid})}));
    return container;
}

// Sets style.visibility to "visible" and holds it for kAppearLength with no delay. effectNode puts
// this first in every effect, so the shape becomes visible when its effect starts, whatever the
// effect's kind.
Record showShape(std::uint32_t spid) {
    Record set = Record::container(
        RecordType::TimeSetBehaviorContainer,
        {toRecord(TimeSetBehaviorAtom{}), toRecord(text(kTargetValue, u"visible")),
         behavior(TimeBehaviorAtom::fAdditivePropertyUsed | TimeBehaviorAtom::fAttributeNamesPropertyUsed,
                  TimeBehaviorAtom::kAdditiveReplace, {u"style.visibility"}, spid)});
    return node(behaviorNode(TimeNodeAtom::TL_TNFT_Hold, TimingTree::kAppearLength), {}, {std::move(set), beginAfter(0)});
}

// A named transition filter that runs for duration, for example "fade" or "circle(out)". Its node
// uses Remove fill, so the filter's state is dropped when it ends while the visibility set stays
// held.
Record filter(std::uint32_t spid, std::u16string name, std::int32_t duration) {
    Record effect = Record::container(RecordType::TimeEffectBehaviorContainer,
                                      {toRecord(TimeEffectBehaviorAtom{}), toRecord(text(kTargetValue, std::move(name))),
                                       behavior(TimeBehaviorAtom::fAdditivePropertyUsed, TimeBehaviorAtom::kAdditiveReplace, {}, spid)});
    return node(behaviorNode(TimeNodeAtom::TL_TNFT_Remove, duration), {}, {std::move(effect)});
}

// Animates one attribute from `from` at time 0 to `to` at kEndTime over duration milliseconds.
// Both values are formula strings; for example "#ppt_x" is the shape's own resting position.
Record animate(std::uint32_t spid, std::u16string attribute, std::u16string from, std::u16string to, std::int32_t duration) {
    Record values = Record::container(RecordType::TimeAnimationValueList,
                                      {toRecord(TimeAnimationValueAtom{0}), toRecord(text(0, std::move(from))),
                                       toRecord(TimeAnimationValueAtom{kEndTime}), toRecord(text(0, std::move(to)))});
    Record animation = Record::container(
        RecordType::TimeAnimateBehaviorContainer,
        {toRecord(TimeAnimateBehaviorAtom{}), std::move(values),
         behavior(TimeBehaviorAtom::fAttributeNamesPropertyUsed, 0, {std::move(attribute)}, spid)});
    return node(behaviorNode(TimeNodeAtom::TL_TNFT_Hold, duration), {}, {std::move(animation)});
}

// Where a shape flying in from `direction` starts, on one axis.
std::u16string flyStart(bool before, bool after, std::u16string_view axis, std::u16string_view size) {
    // If before is set, the shape starts half its size past the low edge, fully outside the slide;
    // for axis x that is "0-#ppt_w/2". If after is set, it starts at "1+#ppt_w/2", past the far
    // edge. If neither is set, the start equals the end, "#ppt_x", so that axis does not move.
    if (before) return u"0-#ppt_" + std::u16string(size) + u"/2";
    if (after) return u"1+#ppt_" + std::u16string(size) + u"/2";
    return u"#ppt_" + std::u16string(axis);
}

// The effect's node: its preset, its start after `delay`, and its behaviours.
Record effectNode(const TimedStep& step) {
    // The effect node's properties are written in this order: node type AfterEffect, then the
    // preset id and subtype, then preset class Entrance.
    const model::TimedEffect& effect = step.effect;
    const std::int32_t duration = TimingTree::length(effect);
    std::vector<TimeVariantAtom> properties{property(TimeVariantAtom::TL_TPID_NodeType, TimeVariantAtom::TL_TNT_AfterEffect)};
    std::vector<Record> behaviours;
    behaviours.push_back(showShape(step.spid));
    // Adds the preset id and, only when a subtype is given, the subtype.
    auto preset = [&](std::int32_t id, std::optional<std::int32_t> subtype) {
        properties.push_back(property(TimeVariantAtom::TL_TPID_PresetID, id));
        if (subtype) properties.push_back(property(TimeVariantAtom::TL_TPID_PresetSubType, *subtype));
    };
    switch (effect.kind) {
        case Kind::Appear: preset(kPresetAppear, std::nullopt); break;
        case Kind::Random:
            preset(kPresetRandom, std::nullopt);
            behaviours.push_back(filter(step.spid, u"fade", duration));
            break;
        // For Left, left is true, so x runs from "0-#ppt_w/2" to "#ppt_x". Top and bottom are both
        // false, so y runs from "#ppt_y" to "#ppt_y" and stays put. A diagonal such as TopLeft
        // moves on both axes. No direction sets both flags of one axis.
        case Kind::FlyIn: {
            preset(kPresetFlyIn, flySubtype(effect.direction));
            const Direction d = effect.direction;
            const bool left = d == Direction::Left || d == Direction::TopLeft || d == Direction::BottomLeft;
            const bool right = d == Direction::Right || d == Direction::TopRight || d == Direction::BottomRight;
            const bool top = d == Direction::Top || d == Direction::TopLeft || d == Direction::TopRight;
            const bool bottom = d == Direction::Bottom || d == Direction::BottomLeft || d == Direction::BottomRight;
            behaviours.push_back(animate(step.spid, u"ppt_x", flyStart(left, right, u"x", u"w"), u"#ppt_x", duration));
            behaviours.push_back(animate(step.spid, u"ppt_y", flyStart(top, bottom, u"y", u"h"), u"#ppt_y", duration));
            break;
        }
        case Kind::Circle:
            preset(kPresetCircle, kSubtypeCircleOut);
            behaviours.push_back(filter(step.spid, u"circle(out)", duration));
            break;
        case Kind::Stretch:
            preset(kPresetStretch, kSubtypeAcross);
            // Stretch animates only the width, from 0 up to the shape's own width.
            behaviours.push_back(animate(step.spid, u"ppt_w", u"0", u"#ppt_w", duration));
            break;
    }
    properties.push_back(property(TimeVariantAtom::TL_TPID_PresetClass, TimeVariantAtom::TL_TPC_Entrance));

    std::vector<Record> rest;
    // The effect's own delay goes here. root adds the running start on the enclosing group, so the
    // two delays add up.
    rest.push_back(beginAfter(static_cast<std::int32_t>(effect.delayMilliseconds)));
    // The three modifiers are written with value 0 each, in this fixed order.
    for (std::uint32_t modifier : {TimeModifierAtom::kAccelerate, TimeModifierAtom::kDecelerate, TimeModifierAtom::kAutoReverse})
        rest.push_back(toRecord(TimeModifierAtom{modifier, 0}));
    for (Record& each : behaviours) rest.push_back(std::move(each));
    return node(group(), properties, std::move(rest));
}

}  // namespace

// Appear always lasts kAppearLength (1 ms), whatever its durationMilliseconds. Every other kind
// lasts its own duration; for example, a Circle of 500 ms gives 500.
std::int32_t TimingTree::length(const model::TimedEffect& effect) {
    return effect.kind == Kind::Appear ? kAppearLength : static_cast<std::int32_t>(effect.durationMilliseconds);
}

// Only shapes with a non-empty entrance timeline take part. stable_sort keeps shapes of equal
// order in slide order. For example, shapes 0, 1 and 2 with orders 2, 1 and 1 give shape 1, then
// 2, then 0, each shape's effects in timeline order. spids is indexed by shape position, so it
// needs an entry for every shape.
std::vector<TimedStep> TimingTree::steps(const model::Slide& slide, const std::vector<std::uint32_t>& spids) {
    std::vector<std::size_t> animated;
    for (std::size_t i = 0; i < slide.shapes.size(); ++i)
        if (slide.shapes[i].entrance && !slide.shapes[i].entrance->timeline.empty()) animated.push_back(i);
    std::stable_sort(animated.begin(), animated.end(), [&](std::size_t a, std::size_t b) {
        return slide.shapes[a].entrance->order < slide.shapes[b].entrance->order;
    });
    std::vector<TimedStep> steps;
    for (std::size_t i : animated)
        for (const model::TimedEffect& effect : slide.shapes[i].entrance->timeline) steps.push_back({spids[i], effect});
    return steps;
}

Record TimingTree::root(const std::vector<TimedStep>& steps) {
    // One group that starts with the slide; in it, each step after the ones before.
    std::vector<Record> groups;
    // The click group's own begin condition, with delay 0, goes before its step groups.
    groups.push_back(beginAfter(0));
    std::int32_t start = 0;
    for (const TimedStep& step : steps) {
        groups.push_back(node(group(), {}, {beginAfter(start), effectNode(step)}));
        // start is the sum of the earlier steps' delays and lengths. For example, step A with
        // delay 200 and a 500 ms fly-in starts at 0, and its effect waits the 200 inside. Step B
        // then starts at 700.
        start += static_cast<std::int32_t>(step.effect.delayMilliseconds) + length(step.effect);
    }
    Record clickGroup = node(group(), {}, std::move(groups));

    std::vector<Record> sequenceParts;
    sequenceParts.push_back(toRecord(TimeSequenceDataAtom{}));
    // Conditions on the slide's next and previous events come first, then the single group of
    // steps.
    sequenceParts.push_back(onSlide(kConditionNext, TimeConditionAtom::kOnNext));
    sequenceParts.push_back(onSlide(kConditionPrevious, TimeConditionAtom::kOnPrevious));
    sequenceParts.push_back(std::move(clickGroup));
    // The main sequence is a sequential node of indefinite duration, marked with node type
    // MainSequence.
    Record mainSequence = node({0, TimeNodeAtom::TL_TNT_Sequential, TimeNodeAtom::TL_TNFT_Hold, TimeNodeAtom::kIndefinite,
                                TimeNodeAtom::fGroupingTypeProperty | TimeNodeAtom::fDurationProperty},
                               {property(TimeVariantAtom::TL_TPID_NodeType, TimeVariantAtom::TL_TNT_MainSequence)},
                               std::move(sequenceParts));
    std::vector<Record> rootParts;
    rootParts.push_back(std::move(mainSequence));
    // The timing root is a parallel node that carries the restart flag. Its only child is the main
    // sequence.
    return node({0, TimeNodeAtom::TL_TNT_Parallel, TimeNodeAtom::TL_TNFT_Hold, TimeNodeAtom::kIndefinite,
                 TimeNodeAtom::fRestartProperty | TimeNodeAtom::fDurationProperty},
                {property(TimeVariantAtom::TL_TPID_NodeType, TimeVariantAtom::TL_TNT_TimingRoot)}, std::move(rootParts));
}

std::optional<Record> TimingTree::programTags(const std::vector<TimedStep>& steps) {
    // A slide without steps gets no tag at all.
    if (steps.empty()) return std::nullopt;
    // The blob holds the encoded root followed directly by an empty BuildList container. The tag's
    // name is kTagName, stored in a CString with instance 0.
    ByteVector data = root(steps).encode();
    const ByteVector buildList = Record::container(RecordType::BuildList).encode();
    data.insert(data.end(), buildList.begin(), buildList.end());
    Record tag = Record::container(RecordType::ProgBinaryTag, {toRecord(CString{0, std::u16string(kTagName)}),
                                                               Record::atom(RecordType::BinaryTagDataBlob, std::move(data))});
    return Record::container(RecordType::ProgTags, {std::move(tag)});
}

}  // namespace fg::formats::ppt
