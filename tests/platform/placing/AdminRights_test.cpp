// Scripts run with administrator rights: the shell text they travel in, one prompt for several,
// and the statuses read back from the output.
#include "BuildSettings.h"
#include "main/platform/installer/AdminPrompts.h"
#include "main/platform/installer/AdminScripts.h"
#include "main/platform/installer/PolkitPolicy.h"
#include "tests/platform/placing/PlacingWorld.h"

namespace placing {
namespace {

using Outcome = ElevatedRun::Outcome;

// Follows an administrator script from its text to its result: statuses read from output, words
// quoted for the shell, and runAsAdministrator returning exit codes or throwing an InstallError.
// In the AdminRunTest cases the world's elevator answers with a set outcome and lists the requests
// it received, so a test can count prompts and see what was asked. The last two cases tie the
// pkexec command line and the policy text to the same starters and questions.
TEST(AdminStatus, TheLastLineGivesTheStatusOfOneScript) {
  // Empty lines at the end are skipped, so "3\n\n\n" gives 3, and spaces, tabs and a sign are
  // accepted. Whatever is not one whole decimal number counts as status 1: two numbers, hex, a
  // carriage return, or 99999999999, which does not fit 32 bits. Only the last line counts, so
  // "copied\n7" gives 7.
  const struct {
    const char* output;
    std::int32_t status;
  } cases[] = {
      {"0\n", 0},       {"2\n\n", 2},       {"", 1},      {"\n\n", 1},          {"done\n", 1},
      {"copied\n7", 7}, {" \t-3\t \n", -3}, {"+4\n", 4},  {"1 2\n", 1},         {"   \n", 1},
      {"0x1\n", 1},     {"-\n", 1},         {"2\r\n", 1}, {"99999999999\n", 1}, {"3\n\n\n", 3},
  };
  for (const auto& c : cases) EXPECT_EQ(adminscripts::LastStatus(c.output), c.status) << '"' << c.output << '"';
}

TEST(AdminStatus, MarkedLinesGiveTheStatusesOfSeveralInOutputOrder) {
  // The marker must open its line: leading spaces or an x before it disqualify the line. A marked
  // line without a number is left out rather than read as 1, so the second row yields just {2}.
  // Callers that match statuses to scripts by position depend on this order.
  const struct {
    const char* output;
    std::vector<std::int32_t> statuses;
  } cases[] = {
      {"tarnwick-status:0\nsomething else\ntarnwick-status:1\n", {0, 1}},
      {"tarnwick-status: 2 \ntarnwick-status:\ntarnwick-status:x\n", {2}},
      {"copying\n  tarnwick-status:0\nxtarnwick-status:0\n", {}},
      {"tarnwick-status:0\ntarnwick-status:-1\ntarnwick-status:+3", {0, -1, 3}},
      {"", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(adminscripts::MarkedStatuses(c.output), c.statuses) << c.output;
}

TEST(AdminQuoting, AnyTextSurvivesTheShellAsOneWord) {
  const QString texts[] = {"plain",      "with space",         "it's",        "\"double\"", "$HOME and ${PATH}",
                           "`id` $(id)", "new\nline",          "back\\slash", "'",          "''",
                           "",           "tab\there; rm -rf /"};
  for (const QString& text : texts) {
    const QString word = Installer::quoted(text);
    // printf repeats its format for each argument, so the word given twice must come back as text,
    // bar, text, bar. A word that split would add a bar. For the empty text the result is "||"; if
    // quoting gave nothing at all, printf would print a single bar.
    const brindle::ChildResult run =
        RunFed({"/bin/sh", "-s"}, "printf '%s|' " + word.toStdString() + " " + word.toStdString());
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(QString::fromStdString(run.output), text + "|" + text + "|") << word.toStdString();
  }
}

class AdminRunTest : public ::testing::Test {
 protected:
  // A script in a folder whose name needs every kind of quoting.
  AdminScript script(const std::string& text, const QString& name = "install.sh") {
    const QString folder = Q(world.root / "it's a \"$HOME\" `x`\nfolder");
    // mkpath also succeeds when the folder is already there, so one test can write several scripts
    // side by side under different names.
    QDir().mkpath(folder);
    return adminscripts::Write(folder, name, text);
  }

  PlacingWorld world;
};

TEST_F(AdminRunTest, OneScriptRunsFromItsTextWithItsPathAsItsName) {
  const QString target = Q(world.root / "made by 'the' script");
  // The script writes its own $0 to the target, which lets the test read back the name the shell
  // was given, and ends with 2 to tell it from the file's later text, which ends with 0.
  const AdminScript written = script("printf '%s' \"$0\" > " + Installer::quoted(target).toStdString() + "\nexit 2\n");
  // Changing the file after it was written does not change what runs.
  QFile file(written.path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
  file.write("exit 0\n");
  file.close();

  EXPECT_EQ(world.installer.runAsAdministrator(written, AdminAction::install), 2);
  QFile made(target);
  ASSERT_TRUE(made.open(QIODevice::ReadOnly));
  EXPECT_EQ(QString::fromUtf8(made.readAll()), written.path);
}

TEST_F(AdminRunTest, EveryScriptRunsWhateverTheOneBeforeReturned) {
  // The statuses come back in list order, 1, 2, 0. Neither the failure of the first nor the plain
  // output of the second stops or shifts those that follow.
  const std::vector<AdminScript> scripts = {script("exit 1\n", "install-0.sh"),
                                            script("echo noise\nexit 2\n", "install-1.sh"),
                                            script("exit 0\n", "manager.sh")};
  EXPECT_EQ(world.installer.runAsAdministrator(scripts, AdminAction::install), (std::vector<std::int32_t>{1, 2, 0}));
  const auto requests = world.elevator->requests();
  ASSERT_EQ(requests.size(), 1u) << "one prompt for all";
  EXPECT_EQ(requests[0].action, AdminAction::install);
  EXPECT_EQ(requests[0].prompt, "Tarnwick Manager wants to put Tarnwick into Illustrator.");
}

TEST_F(AdminRunTest, NoScriptsAskNothing) {
  // The spelled-out vector type picks the overload for several scripts; an empty list returns
  // before the elevator is asked.
  EXPECT_TRUE(world.installer.runAsAdministrator(std::vector<AdminScript>{}, AdminAction::install).empty());
  EXPECT_TRUE(world.elevator->requests().empty());
}

TEST_F(AdminRunTest, APromptThatDidNotRunGivesCancelledOrFailed) {
  const struct {
    Outcome answer;
    InstallError error;
  } cases[] = {{Outcome::cancelled, InstallError::cancelled()}, {Outcome::failed, InstallError::failed(true)}};
  const QString marker = Q(world.root / "ran");
  const AdminScript touching = script("touch " + Installer::quoted(marker).toStdString() + "\n");
  for (const auto& c : cases) {
    world.elevator->answer = c.answer;
    // Both overloads must throw the same error. A list does not turn a refused prompt into a list
    // of failed statuses.
    for (const bool several : {false, true}) {
      try {
        if (several) {
          world.installer.runAsAdministrator(std::vector<AdminScript>{touching}, AdminAction::install);
        } else {
          world.installer.runAsAdministrator(touching, AdminAction::remove);
        }
        // Reached only when the call returned normally, which would otherwise pass unnoticed.
        ADD_FAILURE() << "no error";
      } catch (const InstallError& error) {
        EXPECT_EQ(error, c.error);
      }
    }
  }
  // Checked after all four combinations of outcome and overload: the script ran in none of them.
  EXPECT_FALSE(QFileInfo::exists(marker));
  EXPECT_EQ(InstallError::cancelled().line(), "Nothing was changed.");
}

// Qt's warnings while one is alive: the manager's log.
class LogCapture {
 public:
  // Qt has one message handler for the whole process, so the former one is kept and put back by
  // the destructor.
  LogCapture() { previous_ = qInstallMessageHandler(&LogCapture::take); }
  ~LogCapture() {
    qInstallMessageHandler(previous_);
    // The list is static and outlives the object; clearing it gives the next capture an empty
    // start.
    lines().clear();
  }
  // A Qt message handler is a plain function without an object to reach, so the lines live in a
  // static list.
  static QStringList& lines() {
    static QStringList taken;
    return taken;
  }

 private:
  static void take(QtMsgType, const QMessageLogContext&, const QString& line) { lines().append(line); }
  QtMessageHandler previous_ = nullptr;
};

TEST_F(AdminRunTest, APromptsOwnMessageReachesTheLogAndTheErrorWhateverTheOutcomeMeans) {
  // Runs of white space, line breaks included, become one space and the ends are trimmed, so "Not
  // authorized\n\nThis" reads "Not authorized This". The 1000 letters are cut to
  // kPromptMessageLimit, and text of white space alone becomes an empty message.
  const struct {
    Outcome answer;
    std::string errors;
    InstallError error;
    QString message;
  } cases[] = {
      {Outcome::failed, "Error executing command as another user: Not authorized\n\nThis incident has been reported.\n",
       InstallError::failed(true),
       "Error executing command as another user: Not authorized This incident has been reported."},
      {Outcome::failed, "  Error executing command as another user: No authentication agent found.\n",
       InstallError::failed(true), "Error executing command as another user: No authentication agent found."},
      {Outcome::cancelled, "Error executing command as another user: Request dismissed\n", InstallError::cancelled(),
       "Error executing command as another user: Request dismissed"},
      {Outcome::failed, std::string(1000, 'x'), InstallError::failed(true),
       QString(adminscripts::kPromptMessageLimit, 'x')},
      {Outcome::failed, "\n \n", InstallError::failed(true), ""},
  };
  const AdminScript nothing = script("exit 0\n");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.errors);
    LogCapture log;
    world.elevator->answer = c.answer;
    world.elevator->refusal = c.errors;
    try {
      world.installer.runAsAdministrator(nothing, AdminAction::install);
      ADD_FAILURE() << "no error";
    } catch (const InstallError& error) {
      // The system's message travels with the error without taking part in its equality or its
      // line: both still match an error made without one.
      EXPECT_EQ(error, c.error);
      EXPECT_EQ(error.line(), c.error.line());
      EXPECT_EQ(error.systemMessage(), c.message);
    }
    // One log line per refused prompt, and none when the message is empty, so a bare prefix is not
    // written.
    EXPECT_EQ(LogCapture::lines(),
              c.message.isEmpty() ? QStringList() : QStringList{"administrator prompt: " + c.message});
  }
}

TEST(PkexecElevator, RunsTheShellFromItsInputUnlessAStarterIsInstalled) {
  const SystemPolkitLock starters;
  const struct {
    AdminAction action;
    const char* starter;
  } cases[] = {{AdminAction::install, PkexecElevator::kInstallStarter},
               {AdminAction::remove, PkexecElevator::kRemoveStarter},
               {AdminAction::placeManager, PkexecElevator::kPlaceManagerStarter},
               {AdminAction::removeManager, PkexecElevator::kRemoveManagerStarter}};
  for (const auto& c : cases) {
    const std::vector<std::string> line = PkexecElevator::commandLine(c.action);
    ASSERT_EQ(line.size(), 3u);
    EXPECT_EQ(line[0], "/usr/bin/pkexec");
    EXPECT_EQ(line[1], "/bin/sh");
    // The third word depends on the machine the test runs on. With the starter file present the
    // shell is given its path; without it, -s makes the shell read the script from its input.
    EXPECT_EQ(line[2], QFileInfo::exists(c.starter) ? c.starter : "-s");
  }
}

// The policy the build writes: each action runs the starter the manager starts pkexec with and
// asks, in English, what the manager asks; the manager's own copy is asked for as the shared
// program at the build's place.
TEST(PolkitPolicy, EachActionRunsItsStarterAndAsksWhatTheManagerAsks) {
  const std::string policy = polkitpolicy::PolicyText();
  // The folder that holds the manager's place in this build; the two questions about the manager's
  // copy must name it.
  const std::string folder = QFileInfo(QStringLiteral(TW_SETTING_MANAGER_PLACE)).path().toStdString();
  for (const AdminAction action :
       {AdminAction::install, AdminAction::remove, AdminAction::placeManager, AdminAction::removeManager}) {
    const std::string id = polkitpolicy::ActionId(action);
    SCOPED_TRACE(id);
    const std::size_t begin = policy.find("<action id=\"" + id + "\">");
    ASSERT_NE(begin, std::string::npos) << policy;
    // Cuts out this action's element alone, so a starter or message belonging to another action
    // cannot satisfy the checks below.
    const std::string block = policy.substr(begin, policy.find("</action>", begin) - begin);
    const std::string starter = PkexecElevator::starterOf(action);
    // rfind from position 0 tests only the start of the text: the starter must lie in the build's
    // starter folder.
    EXPECT_EQ(starter.rfind(std::string(TW_SETTING_STARTERS) + "/", 0), 0u) << starter;
    // pkexec chooses the action by the program and its first argument. The program is /bin/sh for
    // all four, so this path is what tells them apart, and it must be the one on the command line.
    EXPECT_NE(block.find("<annotate key=\"org.freedesktop.policykit.exec.argv1\">" + starter + "</annotate>"),
              std::string::npos)
        << block;
    // The question is looked for unescaped, so this holds as long as its text has no character
    // that XML must escape.
    EXPECT_NE(block.find("<message>" + adminprompts::English(action) + "</message>"), std::string::npos) << block;
    EXPECT_EQ(adminprompts::English(action), adminprompts::Question(action).toStdString());
  }
  EXPECT_NE(adminprompts::English(AdminAction::placeManager).find(folder + ", which every user"), std::string::npos);
  EXPECT_NE(adminprompts::English(AdminAction::removeManager).find(folder + ", which every user"), std::string::npos);
}

}  // namespace
}  // namespace placing
