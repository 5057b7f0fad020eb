// Script and terminal lines between frames: waits, time-outs, errors and the exit status.
#include "app/ClientLoop.h"

#include <gtest/gtest.h>

#include <sstream>

#include "engine/Engine.h"
#include "support/ManualClock.h"
#include "widgets/Controls.h"
#include "widgets/Label.h"
#include "widgets/Widget.h"

namespace {

// The members are built in the order they are declared: the engine needs the clock, and the loop
// needs the engine and both streams. Keep that order when adding members.
class ClientLoopTest : public ::testing::Test {
 protected:
  test::ManualClock clock;
  engine::Engine engine{clock};
  std::ostringstream out, err;
  app::ClientLoop loop{engine, out, err};
  int changes = 0;

  void SetUp() override {
    // The paths in the script lines start at this root.
    engine.CreateObject("UI Root")->AddComponent<widgets::UIRoot>();
    // The loop compares this number between steps to learn whether the screen has changed. Tests
    // set `changes` to report a change.
    loop.SetChangeCounter([this] { return changes; });
  }
  // Steps and frames until the loop ends or `limit` frames have run; the frames run.
  int Run(int limit = 1000) {
    int frames = 0;
    while (frames < limit && loop.Step()) {
      clock.Advance(0.1);
      engine.Frame();
      ++frames;
    }
    return frames;
  }
};

// Each case gets a loop of its own, so the exit status of one can't carry over to the next.
TEST_F(ClientLoopTest, ScriptFailuresEndTheRunWithStatusOne) {
  struct Case {
    std::vector<std::string> script;
    int exitCode;
    const char* error;
  };
  // The error is only a part of the expected message. These loops have no picture sink, network
  // sink or device, hence the "this run has no ..." errors. A wrong word such as "network maybe"
  // is reported as a wrong form even so, because the form is checked first.
  const std::vector<Case> cases = {
      {{"frames 3", "quit"}, 0, ""},
      {{"tap \"UI Root/Missing\"", "quit"}, 1, "Missing"},
      {{"waitfor \"UI Root/Missing\" 1", "quit"}, 1, "not on screen after 1 s"},
      {{"waitgone \"UI Root\" 1", "quit"}, 1, "still on screen after 1 s"},
      {{"waitgone \"UI Root/Missing\" 1", "quit"}, 0, ""},
      {{"wait x"}, 1, "wait needs a number"},
      {{"jump"}, 1, "unknown command 'jump'"},
      {{"# a comment", "", "quit"}, 0, ""},
      // Each wrong line says what is wrong and the right form.
      {{"tap"}, 1, "tap needs a widget path: tap PATH"},
      {{"tap UI Root/Missing"}, 1, "quote a path that holds spaces"},
      {{"tap \"UI Root/Missing"}, 1, "closing quote is missing"},
      {{"drag \"UI Root\" abc 5"}, 1, "drag PATH DX DY [STEPS]"},
      {{"pinch \"UI Root\" 200"}, 1, "pinch PATH FROM TO [STEPS]"},
      {{"dump extra"}, 1, "dump takes nothing after it"},
      {{"quit now"}, 1, "quit takes nothing after it"},
      {{"type hello"}, 1, "no input field has focus"},
      {{"frames 99999999999"}, 1, "at most 250000"},
      {{"wait 4000"}, 1, "at most 3600"},
      {{"waitfor \"UI Root\" 4000"}, 1, "at most 3600"},
      {{"waitgone \"UI Root\""}, 1, "waitgone PATH SECONDS"},
      {{"picture photo.jpg"}, 1, "this run has no camera"},
      {{"network maybe"}, 1, "network on|off"},
      {{"network off"}, 1, "this run has no device"},
      {{"markup"}, 1, "markup needs a label's path: markup PATH"},
      {{"markup \"UI Root/Missing\""}, 1, "UI Root/Missing is not on screen"},
      {{"markup \"UI Root\""}, 1, "UI Root is not a label"},
      {{"turn sideways"}, 1, "turn landscape-left|landscape-right|portrait"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script.front());
    // The stream is shared by all cases. Without clearing it, a message from an earlier case could
    // satisfy the check of a later one.
    err.str("");
    app::ClientLoop l{engine, out, err};
    l.AddScriptLines(c.script);
    int frames = 0;
    // A hundred frames are ten seconds, well beyond the one-second time-outs in the table.
    // Reaching the limit therefore means that the script did not end, which the check below
    // reports.
    while (frames < 100 && l.Step()) {
      clock.Advance(0.1);
      engine.Frame();
      ++frames;
    }
    EXPECT_LT(frames, 100);
    EXPECT_EQ(l.ExitCode(), c.exitCode);
    EXPECT_NE(err.str().find(c.error), std::string::npos) << err.str();
  }
}

TEST_F(ClientLoopTest, WaitsSpanFramesAndWaitforEndsWhenTheWidgetShows) {
  // The lines run one after the other: the wait fills the first ten frames, the count the next
  // five, and only then does waitfor start to look for the popup.
  loop.AddScriptLines({"wait 1", "frames 5", "waitfor \"UI Root/Popup\" 10", "quit"});
  EXPECT_EQ(Run(10), 10) << "wait 1 takes ten frames of 0.1 s";
  EXPECT_EQ(Run(5), 5);
  engine.CreateObject("Popup", engine.Find("UI Root"))->AddComponent<widgets::UIButton>();
  // Up to 1000 frames are 100 s, more than the ten that waitfor allows. Had the new button not
  // been found, the time-out would have set the status to 1.
  Run();
  EXPECT_EQ(loop.ExitCode(), 0);
}

TEST_F(ClientLoopTest, QuitTypedDuringATerminalWaitEndsIt) {
  // All three lie below the limits for their command (3600 s, 250000 frames) yet run far longer
  // than the test, so only the quit can end them.
  for (const char* wait : {"wait 3000", "frames 200000", "waitfor \"UI Root/Never\" 3000"}) {
    SCOPED_TRACE(wait);
    app::ClientLoop l{engine, out, err};
    l.PushLine(wait);
    int frames = 0;
    // Unlike Run, this adds to one count over both calls, so the checks see the total number of
    // frames since the wait began.
    auto run = [&](int n) {
      for (int i = 0; i < n && l.Step(); ++i, ++frames) {
        clock.Advance(0.1);
        engine.Frame();
      }
    };
    run(5);
    EXPECT_EQ(frames, 5) << "the wait runs";
    l.PushLine("quit");
    run(100);
    // Five frames ran before the quit, so at most two more may pass before the loop ends.
    EXPECT_LT(frames, 8);
    EXPECT_EQ(l.ExitCode(), 0);
  }
}

TEST_F(ClientLoopTest, PipedLinesRunInTheirOrder) {
  // With this off, a quit keeps its place in the queue instead of cutting the running wait short.
  // Piped input arrives all at once, so otherwise the quit would end the run before the frames are
  // done.
  loop.QuitEndsWaits(false);
  loop.PushLine("frames 20");
  loop.PushLine("quit");
  EXPECT_EQ(Run(100), 20) << "the quit waits for the frames";
}

TEST_F(ClientLoopTest, HelpGoesToStandardOutputAndNamesEveryCommand) {
  loop.AddScriptLines({"help", "quit"});
  Run();
  // Help that was asked for is no error, so nothing may reach the error stream.
  EXPECT_EQ(err.str(), "");
  // The wording has to match the help text exactly. Some of these forms also appear in the errors
  // for wrong lines, so a changed form needs both places updated.
  for (const char* form : {"tap PATH",
                           "press PATH",
                           "release PATH",
                           "drag PATH DX DY [STEPS]",
                           "pinch PATH FROM TO [STEPS]",
                           "scroll PATH DELTA",
                           "type PATH TEXT",
                           "submit PATH",
                           "back",
                           "wait SECONDS",
                           "frames N",
                           "waitfor PATH SECONDS",
                           "waitgone PATH SECONDS",
                           "picture [FILE]",
                           "network on|off",
                           "turn SIDE",
                           "dump",
                           "markup PATH",
                           "quit",
                           "key NAME",
                           "tap X Y",
                           "touch ID PHASE X Y",
                           "wheel DELTA",
                           "frame"}) {
    EXPECT_NE(out.str().find(form), std::string::npos) << form;
  }
}

// The dump shows a label without its mark-up; "markup" prints the same label with it, as the
// label's modifier hands it over, on a line of its own.
TEST_F(ClientLoopTest, AMarkupLinePrintsOneLabelWithItsMarkup) {
  auto* label =
      engine.CreateObject("Cost", engine.Find("UI Root"))->AddComponent<widgets::UILabel>();
  // The bracketed part is a colour tag, which is mark-up and not text the player sees.
  label->SetText("[FF2424]1,000");
  loop.AddScriptLines({"markup \"UI Root/Cost\"", "dump", "quit"});
  Run();
  EXPECT_EQ(loop.ExitCode(), 0) << err.str();
  // The line break is part of what is looked for, which proves that nothing follows the label's
  // text on its line.
  EXPECT_NE(out.str().find("markup UI Root/Cost text=\"[FF2424]1,000\"\n"), std::string::npos)
      << out.str();
  EXPECT_NE(out.str().find("UI Root/Cost UILabel depth=0/0 text=\"1,000\""), std::string::npos)
      << out.str();
}

// The device's pickers get the named file (quotes taken off) or none; a file the run refuses
// fails the script line.
TEST_F(ClientLoopTest, APictureLineNamesWhatThePickersHandBack) {
  std::vector<std::string> handed;
  // The sink's answer decides the line's fate: the message returned for missing.jpg goes to the
  // error stream and ends the script with status 1.
  loop.SetPictureSink([&handed](const std::string& file) -> std::string {
    handed.push_back(file);
    return file == "missing.jpg" ? "picture: no file at missing.jpg" : "";
  });
  // The refused file comes last, so the two lines before it are handed over first. The quit after
  // it is not reached.
  loop.AddScriptLines({"picture \"my photo.jpg\"", "picture", "picture missing.jpg", "quit"});
  Run();
  EXPECT_EQ(handed, (std::vector<std::string>{"my photo.jpg", "", "missing.jpg"}));
  EXPECT_EQ(loop.ExitCode(), 1);
  EXPECT_NE(err.str().find("no file at missing.jpg"), std::string::npos) << err.str();
}

TEST_F(ClientLoopTest, ANetworkLineSetsTheDevicesReachability) {
  std::vector<bool> set;
  // With a sink set, "network off" is carried out; without one the same line is an error, as the
  // table of failures shows.
  loop.SetNetworkSink([&set](bool reachable) { set.push_back(reachable); });
  loop.AddScriptLines({"network off", "network on", "quit"});
  Run();
  EXPECT_EQ(set, (std::vector<bool>{false, true}));
  EXPECT_EQ(loop.ExitCode(), 0);
}

// A wrong line typed at the terminal is reported and the next one still runs, whereas in a script
// it would end the run with status 1.
TEST_F(ClientLoopTest, TerminalErrorsGoOnAndEndOfInputQuits) {
  loop.PushLine("tap \"UI Root/Missing\"");
  loop.PushLine("dump");
  // Closing the input does not drop what is already queued: the dump still prints, and the loop
  // ends after it without a quit.
  loop.CloseInput();
  Run();
  EXPECT_EQ(loop.ExitCode(), 0);
  const std::string errors = err.str();
  // One line break means one message, so the failed tap is reported once and the dump adds no
  // error.
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  EXPECT_NE(out.str().find("screen "), std::string::npos);
}

TEST_F(ClientLoopTest, AStateChangePrintsTheDumpOnce) {
  loop.PushLine("frames 1");
  Run(2);
  // The length marks where new output begins. The searches below start there, so an earlier dump
  // can't satisfy them.
  const std::size_t printed = out.str().size();
  Run(2);
  EXPECT_EQ(out.str().size(), printed) << "nothing changed";
  changes = 1;
  engine.CreateObject("Popup", engine.Find("UI Root"))->AddComponent<widgets::UIButton>();
  Run(3);
  EXPECT_NE(out.str().find("UI Root/Popup", printed), std::string::npos);
  // The second search starts one character behind the first hit. Three frames ran with the counter
  // resting at 1, so a dump repeated on each frame would be found here.
  EXPECT_EQ(out.str().find("UI Root/Popup", out.str().find("UI Root/Popup", printed) + 1),
            std::string::npos);
}

}  // namespace

namespace {

TEST_F(ClientLoopTest, ALineTheConnectIndicatorCoversWaitsForItAndFailsPastTenSeconds) {
  engine.CreateObject("Button", engine.Find("UI Root"))->AddComponent<widgets::UIButton>();
  bool covered = true;
  // The gate is static and outlives the test, and this one refers to a local variable. It has to
  // be taken off again at the end, or later tests would call it with a dangling reference.
  widgets::ScreenDriver::SetGate([&covered](const engine::Object&, std::string& why) {
    // True lets the widget be touched. Otherwise the reason put into `why` becomes the error text
    // once the wait gives up.
    if (!covered) return true;
    why = "covered by the ConnectIndicator popup";
    return false;
  });
  loop.AddScriptLines({"tap \"UI Root/Button\"", "frames 20", "tap \"UI Root/Button\"", "quit"});
  // Thirty frames are three seconds, within the ten that a covered line may wait, so the tap is
  // still pending and no error is written.
  Run(30);
  EXPECT_EQ(loop.ExitCode(), 0) << err.str();
  EXPECT_EQ(err.str(), "") << "three seconds behind the indicator are no failure";
  covered = false;
  // The first tap goes through and "frames 20" begins. The cover returns while those frames run,
  // so it is the second tap that meets it.
  Run(5);
  covered = true;  // the second tap waits anew and gives up after ten seconds
  Run();
  EXPECT_EQ(loop.ExitCode(), 1);
  EXPECT_NE(err.str().find("covered by the ConnectIndicator popup"), std::string::npos);
  widgets::ScreenDriver::SetGate({});
}

}  // namespace
