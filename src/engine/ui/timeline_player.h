// Plays the named timeline actions of layout files on the widget trees built from them. A timeline runs as an
// action on the tree's root, so it pauses and stops with the root; its end callback runs once after the
// action's length (after every pass when it loops).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/action/action.h"
#include "engine/ui/export_desc.h"

namespace eng {
class Node;
}

namespace eng::ui {

class TimelineAction : public Action {
public:
    // The description must outlive the action; `keepAlive` may hold it.
    TimelineAction(std::shared_ptr<const ExportDesc> keepAlive, const TimelineDesc& timeline, float frameRate,
                   std::function<void()> onEnd);

    void startWithTarget(Node* target) override;
    bool isDone() const override { return _done; }
    double advance(double dt) override;
    // The length of one pass in seconds.
    double getDuration() const { return _duration; }

private:
    struct Bound {
        const TimelineTrack* track;
        std::weak_ptr<Node> node;
        const std::string* lastImage;
    };

    void applyFrame(float frame);

    std::shared_ptr<const ExportDesc> _keepAlive;
    const TimelineDesc& _timeline;
    float _frameRate;
    double _duration;
    double _elapsed = 0.0;
    bool _done = false;
    std::function<void()> _onEnd;
    std::vector<Bound> _bound;
};

class TimelinePlayer {
public:
    // The game's player; lives to the end of the process.
    static TimelinePlayer& getInstance();

    // Remembers the tree as the latest built from the description's file.
    void registerTree(const std::shared_ptr<const ExportDesc>& desc, const std::shared_ptr<Node>& root);
    // Plays on the latest live tree built from the file. Null, with a message, for an unknown file, a tree that
    // is gone or an unknown action name.
    std::shared_ptr<TimelineAction> playActionByName(const std::string& fileName, const std::string& actionName,
                                                     std::function<void()> onEnd = {});
    // Plays on a given tree built from the description.
    static std::shared_ptr<TimelineAction> play(Node& root, const std::shared_ptr<const ExportDesc>& desc,
                                                const std::string& actionName, std::function<void()> onEnd = {});
    void stopActionByName(const std::string& fileName, const std::string& actionName);
    void clear();

private:
    struct Entry {
        std::shared_ptr<const ExportDesc> desc;
        std::weak_ptr<Node> root;
        // The running actions by name, to stop them by name.
        std::unordered_map<std::string, std::weak_ptr<TimelineAction>> running;
    };

    std::unordered_map<std::string, Entry> _trees;
};

}  // namespace eng::ui
