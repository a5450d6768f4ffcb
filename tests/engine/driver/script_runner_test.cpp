/*
 * Plays short scripts against the test director and checks frames, input, output and exit codes.
 * The helper feeds the script in as a stream and collects normal output and errors in two string
 * streams. Parsing comes before running, so a malformed line anywhere keeps the commands before it
 * from running. The game can plug in through DriverOptions, with a hook for screenshots and with
 * commands of its own.
 */
#include "engine/driver/script_runner.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/layer.h"
#include "engine/support/engine_fixture.h"

namespace eng {
namespace {

// A node that shows text, the way labels and buttons appear in a dump.
class Caption : public Node {
public:
    std::string_view getClassName() const override { return "Caption"; }
    // Contains quotes so that the dump has to escape them.
    std::string getDescriptionText() const override { return "Say \"hi\""; }
};

class ScriptRun : public testing::EngineTest {
protected:
    // The director and both streams carry over from one call to the next, so frame totals add up
    // and a test clears a stream before it checks new text.
    int play(const std::string& script, DriverOptions options = {}) {
        std::istringstream in(script);
        return runPlayScript(in, director(), out, err, options);
    }
    std::ostringstream out;
    std::ostringstream err;
};

TEST_F(ScriptRun, WaitsRunWholeFramesAtTheFixedStep) {
    EXPECT_EQ(play("wait 0.5\nframes 3\nwait 0.001\n"), ScriptRunner::EXIT_OK);
    // Half a second is 30 frames, then 3 more, and 0.001 seconds rounds up to one whole frame,
    // which makes 34.
    EXPECT_EQ(director().getTotalFrames(), 34u);
}

TEST_F(ScriptRun, TouchesArriveInDesignCoordinatesAndDragsMoveInSteps) {
    auto node = addNode(*scene);
    std::vector<std::string> log;
    auto listener = std::make_shared<EventListenerTouchOneByOne>();
    const auto record = [&log](const char* what, const Touch& t) {
        log.push_back(std::string(what) + " " + std::to_string(static_cast<int>(t.getLocation().x)) + "," +
                      std::to_string(static_cast<int>(t.getLocation().y)));
    };
    listener->onTouchBegan = [&](Touch& t, Event&) {
        record("began", t);
        // Claims the touch; without this the moves and ends would not be delivered.
        return true;
    };
    listener->onTouchMoved = [&](Touch& t, Event&) { record("moved", t); };
    listener->onTouchEnded = [&](Touch& t, Event&) { record("ended", t); };
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, node.get());
    // The drag lasts 0.05 seconds, which is 3 frames, so it moves by 100 and 200 a step. The last
    // step lands on the end point and the release follows there.
    EXPECT_EQ(play("tap 960 540\ndrag 0 0 300 600 0.05\npress 5 6\nmove 7 8\nrelease 9 10\n"), ScriptRunner::EXIT_OK);
    EXPECT_EQ(log,
              (std::vector<std::string>{"began 960,540", "ended 960,540", "began 0,0", "moved 100,200", "moved 200,400",
                                        "moved 300,600", "ended 300,600", "began 5,6", "moved 7,8", "ended 9,10"}));
}

TEST_F(ScriptRun, KeysReachKeyboardListeners) {
    std::vector<KeyCode> released;
    auto listener = std::make_shared<EventListenerKeyboard>();
    listener->onKeyReleased = [&](KeyCode key, Event&) { released.push_back(key); };
    // The scene itself is the node, and it is on stage, so the listener hears the keys.
    director().getEventDispatcher().addEventListenerWithSceneGraphPriority(listener, scene.get());
    play("key back\nkey home\n");
    EXPECT_EQ(released, (std::vector<KeyCode>{KeyCode::Back, KeyCode::Home}));
}

TEST_F(ScriptRun, DumpListsTheTreeWithTextAndCentres) {
    auto layer = Node::create<Layer>();
    // The 1 is the z order and the 7 is the tag that the dump shows.
    scene->addChild(layer, 1, 7);
    auto caption = Node::create<Caption>();
    caption->setName("title");
    caption->setContentSize({100.0f, 50.0f});
    caption->setAnchorPoint({0.5f, 0.5f});
    caption->setPosition(200.0f, 300.0f);
    // Hidden nodes are still listed, with visible=0.
    caption->setVisible(false);
    layer->setPosition(10.0f, 0.0f);
    layer->addChild(caption);
    play("dump\nscene\n");
    // The leading number is the depth in the tree. The position is relative to the parent, while
    // the centre includes the ancestors: the caption is anchored at its middle, so 200 plus the
    // layer's 10 gives 210.
    EXPECT_EQ(out.str(),
              "0 Scene name=\"test\" tag=-1 visible=1 pos=(0.0,0.0) center=(960.0,540.0)\n"
              "1 Layer name=\"\" tag=7 visible=1 pos=(10.0,0.0) center=(970.0,540.0)\n"
              "2 Caption name=\"title\" tag=-1 visible=0 pos=(200.0,300.0) center=(210.0,300.0) "
              "text=\"Say \\\"hi\\\"\"\n"
              "test\n");
}

TEST_F(ScriptRun, ExpectSceneFailsWithExitThreeAndStopsThere) {
    // The first expectation holds and lets the script go on. The second stops it, so the ten
    // frames after it do not run and the total stays 0.
    EXPECT_EQ(play("expect-scene test\nexpect-scene menu\nframes 10\n"), ScriptRunner::EXIT_EXPECT_FAILED);
    EXPECT_EQ(err.str(), "script:2: expected scene \"menu\" but \"test\" runs\n");
    EXPECT_EQ(director().getTotalFrames(), 0u);
}

TEST_F(ScriptRun, MalformedScriptsRunNothing) {
    EXPECT_EQ(play("frames 10\nfly 1 2\n"), ScriptRunner::EXIT_MALFORMED);
    EXPECT_EQ(err.str(), "script:2: unknown command \"fly\"\n");
    // The first line is valid by itself, yet no frame runs because the whole script is checked
    // beforehand.
    EXPECT_EQ(director().getTotalFrames(), 0u);
}

TEST_F(ScriptRun, QuitAndTheGameEndingStopTheScript) {
    EXPECT_EQ(play("frames 2\nquit\nframes 5\n"), ScriptRunner::EXIT_OK);
    EXPECT_EQ(director().getTotalFrames(), 2u);
    // Ends the game about 6 frames into the next script, far short of the 600 its wait asks for.
    scene->scheduleOnce([](float) { Director::getInstance().end(); }, 0.1f, "exit");
    // The impossible expectation is not reached, so the game's end counts as success. With the 2
    // frames from before, the total stays below 12.
    EXPECT_EQ(play("wait 10\nexpect-scene never\n"), ScriptRunner::EXIT_OK);
    EXPECT_LT(director().getTotalFrames(), 12u);
}

TEST_F(ScriptRun, ShotsGoThroughTheHookOrSayThereIsNoRenderer) {
    play("shot a.png\n");
    EXPECT_EQ(err.str(), "shot: no renderer\n");
    std::vector<std::string> saved;
    DriverOptions options;
    options.shot = [&saved](const std::string& path) {
        saved.push_back(path);
        // The result tells the runner whether the picture was written, which decides between the
        // line on out and the one on err.
        return path != "bad.png";
    };
    // Drops the message from the first script, which would otherwise precede the new one.
    err.str("");
    play("shot b.png\nshot bad.png\n", options);
    EXPECT_EQ(saved, (std::vector<std::string>{"b.png", "bad.png"}));
    EXPECT_EQ(out.str(), "shot: b.png\n");
    EXPECT_EQ(err.str(), "shot: could not write bad.png\n");
}

TEST_F(ScriptRun, CommandsTheGameAddsAreCheckedFirstAndRunInTheirTurn) {
    DriverOptions options;
    // Each entry gives the command's name, how many numbers it takes and the usage shown in
    // errors.
    options.extensions = {{"level", 1, "level N"}, {"battle", 0, "battle"}};
    options.runExtension = [this](const ScriptCommand& c, std::ostream& o) {
        // The battle command takes no numbers, and its first number then reads as 0. The frame
        // count shows that both commands ran after the two frames, in script order.
        o << c.text << ' ' << c.numbers[0] << " at frame " << director().getTotalFrames() << '\n';
    };
    EXPECT_EQ(play("frames 2\nlevel 3\nbattle\n", options), ScriptRunner::EXIT_OK);
    EXPECT_EQ(out.str(), "level 3 at frame 2\nbattle 0 at frame 2\n");

    out.str("");
    // The four cases are a fraction, a missing number, one number too many and an unknown name.
    for (const char* bad : {"frames 1\nlevel 2.5\n", "level\n", "battle 1\n", "cell 3\n"}) {
        // Cleared on each round, so after the loop the stream holds the message of the last case
        // alone.
        err.str("");
        EXPECT_EQ(play(bad, options), ScriptRunner::EXIT_MALFORMED) << bad;
        EXPECT_EQ(out.str(), "") << bad;
    }
    EXPECT_EQ(err.str(), "script:1: unknown command \"cell\"\n");
    err.str("");
    play("level 2.5\n", options);
    EXPECT_EQ(err.str(), "script:1: not a whole number \"2.5\"; usage: level N\n");
}

}  // namespace
}  // namespace eng
