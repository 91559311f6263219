#include <gtest/gtest.h>
#include <search.h>

#include <QCoreApplication>
#include <QMetaObject>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "app/app.h"
#include "app/main_menu.h"
#include "platform/array.h"
#include "platform/errors.h"
#include "platform/system.h"
#include "shell/probe.h"
#include "support/player.h"

namespace {
[[gnu::noinline]] void RaiseInAnUnnamedNamespace() {
  platform::ThrowOutOfBounds(5, 2);
}

template <class E>
E WithStack(E e, std::vector<std::string> stack, std::int64_t number = 0) {
  e.Stack = std::move(stack);
  e.ErrorNumber = number;
  return e;
}
}  // namespace

TEST(Report, NamesTheKindTheNumberTheStackAndTheRoutine) {
  player::Player p;
  using namespace platform;
  const struct {
    std::shared_ptr<RuntimeException> error;
    std::string kindLine, errorType;
  } cases[] = {
      {std::make_shared<OutOfBoundsException>(
           WithStack(OutOfBoundsException(), {"a", "Jeu.f%x"}, 12)),
       "OutOfBoundsException", "Jeu.f"},
      {std::make_shared<NilObjectException>(WithStack(NilObjectException(), {"a", "plain"})),
       "NilObjectException", "plain"},
      {std::make_shared<IllegalCastException>(WithStack(IllegalCastException(), {"a", "%x"})),
       "IllegalCastException", ""},
      {std::make_shared<TypeMismatchException>(WithStack(TypeMismatchException(), {"only"})),
       "Autre erreur", ""},
      {std::make_shared<XmlException>(WithStack(XmlException("", "", ""), {"a", "b"})),
       "XmlException  - ", "b"},
      {std::make_shared<XmlException>(WithStack(XmlException("", "3", "WorkDir"), {})),
       "XmlException 3 - WorkDir", ""},
  };
  for (const auto& c : cases) {
    App().Event_UnhandledException(*c.error);
    std::string expected = "**** Debug message ****\n\n" + c.kindLine +
                           "\n**** Error Stack ****\n\n" + std::to_string(c.error->ErrorNumber) +
                           "\n";
    for (const auto& line : c.error->Stack) expected += line + "\n";
    expected += " " + c.errorType;
    EXPECT_EQ(App().Log, expected);
    EXPECT_EQ(App().ErrorType, c.errorType);
  }
  EXPECT_EQ(p.takeDialogs().size(), std::size(cases));
}

TEST(Report, AnErrorInAHandlerIsReportedAndTheProgramGoesOn) {
  player::Player p;
  InstallProbe();
  ASSERT_TRUE(p.pick({"Torvex Logiques", "Hexagones"}));
  ASSERT_TRUE(p.pick({"Jeu", "Nouveau"}));
  CurrentProbe()->failOnPress = true;
  p.click(40, 40);
  const std::string shown = p.dialogTexts();
  EXPECT_EQ(shown.rfind("**** Debug message ****\n\nOutOfBoundsException\n", 0), 0u) << shown;
  // The first line raised the error, the second is the routine in which it arose.
  EXPECT_NE(App().Log.find("platform::ThrowOutOfBounds"), std::string::npos) << App().Log;
  EXPECT_NE(App().Log.find("Probe::MouseDown(long, long)\n"), std::string::npos) << App().Log;
  EXPECT_FALSE(App().ErrorType.empty());
  EXPECT_TRUE(p.game()->isOpen());
  CurrentProbe()->failOnPress = false;
  p.click(40, 40);
  EXPECT_EQ(p.dialogTexts(), "");
}

// Routines of internal linkage are not in the dynamic symbol table: the report names them all
// the same, and its last line is the routine's name.
TEST(Report, EveryLineNamesItsRoutineAlsoInLambdasAndUnnamedNamespaces) {
  player::Player p;
  const struct {
    std::function<void()> body;
    std::vector<std::string> inName;  // what the second line's routine name holds
  } cases[] = {
      {[] { RaiseInAnUnnamedNamespace(); }, {"(anonymous namespace)::RaiseInAnUnnamedNamespace()"}},
      {[]() __attribute__((noinline)){platform::ThrowOutOfBounds(5, 2);
}
, {
  "EveryLineNamesItsRoutine", "{lambda()#", "operator()() const"
}
}
,
}
;
for (const auto& c : cases) {
  platform::Guard(c.body);
  std::vector<std::string> lines;
  std::stringstream log(App().Log);
  for (std::string line; std::getline(log, line);) lines.push_back(line);
  ASSERT_GE(lines.size(), 9u) << App().Log;
  EXPECT_EQ(lines[6], "platform::ThrowOutOfBounds(long, unsigned long)") << App().Log;
  for (const auto& part : c.inName) EXPECT_NE(lines[7].find(part), std::string::npos) << lines[7];
  EXPECT_EQ(App().ErrorType, lines[7]);
  EXPECT_EQ(lines.back(), " " + lines[7]);
  for (std::size_t i = 6; i + 1 < lines.size(); ++i) {
    EXPECT_EQ(lines[i].find("[0x"), std::string::npos) << "raw line " << i << ": " << lines[i];
    EXPECT_EQ(lines[i].find("(+0x"), std::string::npos) << "raw line " << i << ": " << lines[i];
  }
}
EXPECT_EQ(p.takeDialogs().size(), std::size(cases));
}

// A routine of a shared library is named as well: one that the library exports, and one of its
// inner routines where the library's debugging information is installed (the C library's).
TEST(Report, FramesInSharedLibrariesNameTheirRoutines) {
  player::Player p;
  static void* tree = nullptr;
  static int keys[] = {2, 1, 3};
  for (int& k : keys)
    tsearch(&k, &tree, [](const void* a, const void* b) {
      return *static_cast<const int*>(a) - *static_cast<const int*>(b);
    });
  const struct {
    std::function<void()> body;
    std::string routine;  // a line of the stack
  } cases[] = {
      {[] {
         QMetaObject::invokeMethod(
             qApp, [] { platform::ThrowOutOfBounds(5, 2); }, Qt::DirectConnection);
       },
       "QMetaObject::invokeMethodImpl(QObject*, QtPrivate::QSlotObjectBase*, Qt::ConnectionType, "
       "void*)"},
      {[] {
         twalk(tree, [](const void*, VISIT which, int) {
           if (which == leaf) platform::ThrowOutOfBounds(5, 2);
         });
       },
       "trecurse"},
  };
  for (const auto& c : cases) {
    platform::Guard(c.body);
    EXPECT_NE(App().Log.find("\n" + c.routine + "\n"), std::string::npos) << App().Log;
  }
  tdestroy(tree, [](void*) {});
  EXPECT_EQ(p.takeDialogs().size(), std::size(cases));
}

TEST(Settings, TheSettingsFileIsWrittenWhenMissingOrBrokenAndReadOtherwise) {
  player::Player p;
  const auto dir = std::filesystem::temp_directory_path() / "torvex-settings-test";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  const auto file = dir / "Torvex_Init.xml";
  auto read = [&] {
    std::ifstream in(file);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  };
  App().appfolder = dir.string();
  App().workfolder = "";
  App().ReadInit();  // missing: written with the folder's own path
  EXPECT_EQ(App().workfolder, dir.string());
  EXPECT_NE(read().find("<Torvex_Init>"), std::string::npos);
  EXPECT_NE(read().find("<WorkDir>" + dir.string() + "</WorkDir>"), std::string::npos);

  const struct {
    const char* content;
    const char* workfolder;  // after reading, from "before"
    bool rewritten;
  } cases[] = {
      {"<Torvex_Init><WorkDir>/a/b</WorkDir><WorkDir>/c</WorkDir></Torvex_Init>", "/a/b", false},
      {"<Autre><WorkDir>/a/b</WorkDir></Autre>", "before", false},
      {"<Torvex_Init><WorkDir></WorkDir></Torvex_Init>", "before", false},
      {"<Torvex_Init><WorkDir>/a/b", nullptr, true},  // truncated: written anew
  };
  for (const auto& c : cases) {
    { std::ofstream(file) << c.content; }
    App().workfolder = "before";
    App().ReadInit();
    EXPECT_EQ(App().workfolder, c.workfolder ? c.workfolder : dir.string()) << c.content;
    EXPECT_EQ(read() != c.content, c.rewritten) << c.content;
  }
  App().appfolder = (dir / "missing" / "deeper").string();
  App().workfolder = "x";
  App().SaveInit();
  EXPECT_EQ(p.dialogTexts(), "Torvex_Init introuvable");
  std::filesystem::remove_all(dir);
}

TEST(AppHelpers, PrimesOctalSwapAndFonts) {
  player::Player p;
  std::int64_t q = 2;
  std::vector<std::int64_t> walk;
  for (int i = 0; i < 6; ++i) walk.push_back(q = App().nextpremier(q));
  EXPECT_EQ(walk, (std::vector<std::int64_t>{3, 5, 7, 11, 13, 17}));
  EXPECT_EQ(App().nextpremier(100), 19);  // not cached: the prime after the largest cached
  const struct {
    std::int64_t n;
    const char* text;
  } octal[] = {{0, "\\"}, {8, "\\10"}, {511, "\\777"}, {-8, "\\-10"}};
  for (const auto& o : octal) EXPECT_EQ(app::Versoctal(o.n), o.text);
  std::int64_t a = 4, b = 9;
  app::swap(a, b);
  EXPECT_EQ(a, 9);
  EXPECT_EQ(b, 4);
  EXPECT_TRUE(app::FontExists("Liberation Sans"));
  EXPECT_FALSE(app::FontExists("No Such Font Torvex"));
  EXPECT_EQ(Rtf().Name, "application/rtf");
  EXPECT_EQ(Rtf().Extensions, ".rtf");
  ASSERT_EQ(AllFileTypes().size(), 1u);
  EXPECT_EQ(AllFileTypes()[0].UTI, "public.rtf");
  EXPECT_EQ(App().MenuBar, MainMenu::instance());
}
