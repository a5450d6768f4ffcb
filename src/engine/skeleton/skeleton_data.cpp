/*
 * Parses skeleton JSON into SkeletonData, replacing names by indexes as it goes.
 * parseSkeletonData() reads bones, then slots with their attachments, then animations, because
 * each stage looks up names in the lists filled before it. The readers report a fault through
 * fail() and count on not continuing past it; the resulting json::FormatError is caught in
 * parseSkeletonData(), which turns it into the error text.
 */
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>

#include "engine/ui/json_fields.h"

namespace eng::skel {

namespace {

// Gives the first match or -1, for any item type with a name. Indexes, unlike pointers, stay valid
// while the lists are still growing.
template <class T>
int indexByName(const std::vector<T>& items, std::string_view name) {
    const auto it = std::find_if(items.begin(), items.end(), [&](const T& item) { return item.name == name; });
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

// A missing curve counts as linear.
Curve readCurve(const json::Fields& key) {
    return key.choice("curve", {"linear", "stepped"}, 0) == 0 ? Curve::LINEAR : Curve::STEPPED;
}

// Walks a key list, checking that times never go backwards, and hands each key's fields to `read`.
template <class Read>
float readKeys(const json::Fields& owner, std::string_view list, Read read) {
    // Ends up as the time of the last key, or 0 for an empty list; callers use it to work out the
    // animation's length.
    float last = 0.0f;
    const nlohmann::json& keys = owner.array(list);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const json::Fields key =
            owner.child(keys[i], owner.path() + "/" + std::string(list) + "[" + std::to_string(i) + "]");
        const float time = key.requiredNumber("time");
        // Equal times are accepted: 0, 0.5, 0.5 passes, while 0.5, 0.4 fails.
        if (time < 0.0f || (i > 0 && time < last)) {
            key.fail("key times must be 0 or more and in increasing order");
        }
        last = time;
        read(key, time);
    }
    return last;
}

// `earlier` holds just the bones read so far, so a parent's index is always smaller than its
// child's. That rules out cycles and lets a single forward pass meet parents before children. It
// also means the first bone cannot name a parent.
BoneData readBone(const json::Fields& f, const std::vector<BoneData>& earlier) {
    BoneData bone;
    bone.name = f.requiredString("name");
    if (indexByName(earlier, bone.name) >= 0) {
        f.fail("bone \"" + bone.name + "\" is defined twice");
    }
    if (f.has("parent")) {
        const std::string parent = f.string("parent");
        bone.parent = indexByName(earlier, parent);
        if (bone.parent < 0) {
            f.fail("parent \"" + parent + "\" is not a bone listed before this one");
        }
    } else if (!earlier.empty()) {
        f.fail("only the first bone may go without a parent");
    }
    bone.x = f.number("x", 0.0f);
    bone.y = f.number("y", 0.0f);
    bone.rotation = f.number("rotation", 0.0f);
    bone.scaleX = f.number("scaleX", 1.0f);
    bone.scaleY = f.number("scaleY", 1.0f);
    return bone;
}

AttachmentData readAttachment(const json::Fields& f, const std::string& name) {
    AttachmentData a;
    a.name = name;
    // Without a region of its own, the attachment shows the atlas region that shares its name.
    a.region = f.string("region", name);
    a.x = f.number("x", 0.0f);
    a.y = f.number("y", 0.0f);
    a.rotation = f.number("rotation", 0.0f);
    a.scaleX = f.number("scaleX", 1.0f);
    a.scaleY = f.number("scaleY", 1.0f);
    // Width and height come as a pair: giving one makes the other required. With neither, size
    // stays unset and the quad is drawn at the region's original size.
    if (f.has("width") || f.has("height")) {
        a.size = Size{f.requiredNumber("width"), f.requiredNumber("height")};
    }
    return a;
}

// `data` must already hold all bones, plus the slots before this one for the duplicate check.
// `attachments` is null when the file has no such block.
SlotData readSlot(const json::Fields& f, const SkeletonData& data, const json::Fields* attachments) {
    SlotData slot;
    slot.name = f.requiredString("name");
    if (data.findSlot(slot.name) >= 0) {
        f.fail("slot \"" + slot.name + "\" is defined twice");
    }
    const std::string bone = f.requiredString("bone");
    slot.bone = data.findBone(bone);
    if (slot.bone < 0) {
        f.fail("bone \"" + bone + "\" does not exist");
    }
    slot.color = f.color("color").value_or(Color4B{});
    slot.additive = f.choice("blend", {"normal", "additive"}, 0) == 1;
    if (attachments != nullptr) {
        if (const auto own = attachments->object(slot.name)) {
            // nlohmann::json walks object members sorted by name, so an attachment's index follows
            // that order and not its place in the file.
            for (const auto& [name, value] : own->raw().items()) {
                slot.attachments.push_back(readAttachment(own->child(value, own->path() + "/" + name), name));
            }
        }
    }
    if (f.has("attachment")) {
        const std::string name = f.string("attachment");
        // Has to follow the loop above, as the name is looked up among the attachments just read.
        slot.setupAttachment = slot.findAttachment(name);
        if (slot.setupAttachment < 0) {
            f.fail("attachment \"" + name + "\" is not among the slot's attachments");
        }
    }
    return slot;
}

// `lastTime` is a running maximum shared by all of an animation's timelines; this raises it and
// never lowers it.
BoneTimeline readBoneTimeline(const json::Fields& f, int bone, float& lastTime) {
    BoneTimeline t;
    t.bone = bone;
    // Builds the key reader for both two-value lists. The fallback is the value that changes
    // nothing, 0 for translate and 1 for scale, so a scale key with only x = 2 leaves y at 1.
    const auto pair = [](std::vector<PairKey>& out, float fallback) {
        return [&out, fallback](const json::Fields& key, float time) {
            out.push_back({time, {key.number("x", fallback), key.number("y", fallback)}, readCurve(key)});
        };
    };
    lastTime = std::max(lastTime, readKeys(f, "translate", pair(t.translate, 0.0f)));
    lastTime = std::max(lastTime, readKeys(f, "scale", pair(t.scale, 1.0f)));
    lastTime = std::max(lastTime, readKeys(f, "rotate", [&](const json::Fields& key, float time) {
                            t.rotate.push_back({time, key.number("angle", 0.0f), readCurve(key)});
                        }));
    return t;
}

SlotTimeline readSlotTimeline(const json::Fields& f, int slotIndex, const SlotData& slot, float& lastTime) {
    SlotTimeline t;
    t.slot = slotIndex;
    lastTime = std::max(lastTime, readKeys(f, "attachment", [&](const json::Fields& key, float time) {
                            int index = -1;
                            // Absent and null differ: null is a deliberate key that empties the
                            // slot, stored as index -1, while a key without the field is an error.
                            // The presence test has to come before the member is read.
                            if (!key.raw().contains("name")) {
                                key.fail("missing required field \"name\" (null empties the slot)");
                            }
                            if (!key.raw()["name"].is_null()) {
                                const std::string name = key.string("name");
                                index = slot.findAttachment(name);
                                if (index < 0) {
                                    key.fail("attachment \"" + name + "\" is not among the slot's attachments");
                                }
                            }
                            t.attachment.push_back({time, index});
                        }));
    lastTime = std::max(lastTime, readKeys(f, "color", [&](const json::Fields& key, float time) {
                            t.color.push_back({time, key.color("color").value_or(Color4B{}), readCurve(key)});
                        }));
    return t;
}

// Bones and slots must be complete in `data` by now, since the timelines refer to them by index.
AnimationData readAnimation(const json::Fields& f, const std::string& name, const SkeletonData& data) {
    AnimationData anim;
    anim.name = name;
    float lastTime = 0.0f;
    if (const auto bones = f.object("bones")) {
        for (const auto& [boneName, value] : bones->raw().items()) {
            const int bone = data.findBone(boneName);
            // Made before the check so that the message carries the place of the faulty timeline.
            const json::Fields timeline = bones->child(value, bones->path() + "/" + boneName);
            if (bone < 0) {
                timeline.fail("bone \"" + boneName + "\" does not exist");
            }
            anim.bones.push_back(readBoneTimeline(timeline, bone, lastTime));
        }
    }
    if (const auto slots = f.object("slots")) {
        for (const auto& [slotName, value] : slots->raw().items()) {
            const int slot = data.findSlot(slotName);
            const json::Fields timeline = slots->child(value, slots->path() + "/" + slotName);
            // Also guards data.slots[slot] below, which must not be indexed with -1.
            if (slot < 0) {
                timeline.fail("slot \"" + slotName + "\" does not exist");
            }
            anim.slots.push_back(readSlotTimeline(timeline, slot, data.slots[slot], lastTime));
        }
    }
    lastTime = std::max(lastTime, readKeys(f, "events", [&](const json::Fields& key, float time) {
                            anim.events.push_back({time, key.requiredString("name")});
                        }));
    // Must come after every key list has been read, as the latest key is the default length: a
    // rotation ending at 0.8, a colour at 1.2 and an event at 1.0 give 1.2. A stated duration
    // wins; a longer one holds the final pose, and with a shorter one the later keys are never
    // reached.
    anim.duration = f.number("duration", lastTime);
    if (anim.duration < 0.0f) {
        f.fail("\"duration\" must not be negative");
    }
    return anim;
}

}  // namespace

int SlotData::findAttachment(std::string_view attachmentName) const {
    return indexByName(attachments, attachmentName);
}
int SkeletonData::findBone(std::string_view name) const {
    return indexByName(bones, name);
}
int SkeletonData::findSlot(std::string_view name) const {
    return indexByName(slots, name);
}

// The pointer leads into the animations vector and lasts only while that vector is unchanged.
// Tracks keep such pointers, which works because a node's asset is const.
const AnimationData* SkeletonData::findAnimation(std::string_view name) const {
    const int index = indexByName(animations, name);
    return index < 0 ? nullptr : &animations[index];
}

std::optional<SkeletonData> parseSkeletonData(std::string_view text, std::string& error) {
    try {
        const nlohmann::json doc = json::parseText(text);
        const json::Fields top(doc, "top level");
        SkeletonData data;
        if (const auto bounds = top.object("skeleton")) {
            data.bounds = {bounds->number("width", 0.0f), bounds->number("height", 0.0f)};
        }
        const nlohmann::json& bones = top.requiredArray("bones");
        // An empty list is refused since every slot needs a bone to hang on.
        if (bones.empty()) {
            top.fail("\"bones\" needs at least one bone");
        }
        for (std::size_t i = 0; i < bones.size(); ++i) {
            // readBone() finishes before push_back() runs, so it sees only the bones ahead of this
            // one.
            data.bones.push_back(readBone(top.child(bones[i], "bones[" + std::to_string(i) + "]"), data.bones));
        }
        const std::optional<json::Fields> attachments = top.object("attachments");
        const nlohmann::json& slots = top.array("slots");
        for (std::size_t i = 0; i < slots.size(); ++i) {
            const json::Fields slot = top.child(slots[i], "slots[" + std::to_string(i) + "]");
            data.slots.push_back(readSlot(slot, data, attachments ? &*attachments : nullptr));
        }
        // Slots pick up their own entries by name, so an entry under a misspelt slot name would go
        // unnoticed without this second look. It has to wait until all slots are read.
        if (attachments) {
            for (const auto& [slotName, value] : attachments->raw().items()) {
                if (data.findSlot(slotName) < 0) {
                    attachments->fail("slot \"" + slotName + "\" does not exist");
                }
            }
        }
        if (const auto animations = top.object("animations")) {
            for (const auto& [name, value] : animations->raw().items()) {
                data.animations.push_back(readAnimation(animations->child(value, "animations/" + name), name, data));
            }
        }
        return data;
    } catch (const json::FormatError& e) {
        // The half-built data is local to the try block, so the caller gets a whole skeleton or
        // none.
        error = e.what();
        return std::nullopt;
    }
}

}  // namespace eng::skel
