#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "platform/array.h"
#include "platform/errors.h"

namespace {

/// What the unhandled-error handler was given.
struct Seen {
  bool reported = false, bounds = false, memory = false, cast = false;
  std::vector<std::string> stack;
};

Seen Caught(const std::function<void()>& body) {
  Seen seen;
  platform::SetUnhandledHandler([&](const platform::RuntimeException& e) {
    seen.reported = true;
    seen.bounds = dynamic_cast<const platform::OutOfBoundsException*>(&e) != nullptr;
    seen.memory = dynamic_cast<const platform::OutOfMemoryException*>(&e) != nullptr;
    seen.cast = dynamic_cast<const platform::IllegalCastException*>(&e) != nullptr;
    seen.stack = e.Stack;
  });
  const bool ok = platform::Guard(body);
  platform::SetUnhandledHandler(nullptr);
  EXPECT_EQ(ok, !seen.reported);
  return seen;
}

}  // namespace

namespace errors_test {
// Outside the anonymous namespace, so that the stack can name it.
[[gnu::noinline]] void IndexPastTheEnd() {
  platform::Ints v(3);
  v[3] = 1;
}
}  // namespace errors_test

using errors_test::IndexPastTheEnd;

TEST(Errors, StandardErrorsCountAsTheirKinds) {
  EXPECT_TRUE(Caught([] { (void)std::vector<int>(1).at(5); }).bounds);
  EXPECT_TRUE(Caught([] { throw std::bad_alloc(); }).memory);
  EXPECT_TRUE(Caught([] { throw std::bad_cast(); }).cast);
  const Seen other = Caught([] { throw 42; });
  EXPECT_TRUE(other.reported);
  EXPECT_FALSE(other.bounds || other.memory || other.cast);
  EXPECT_FALSE(Caught([] {}).reported);
}

TEST(Errors, ACheckedIndexReportsWhereItWasRaisedWithReadableNames) {
  const Seen e = Caught([] { IndexPastTheEnd(); });
  EXPECT_TRUE(e.bounds);
  ASSERT_GE(e.stack.size(), 2u);
  bool named = false;
  for (const auto& line : e.stack)
    named = named || line.find("IndexPastTheEnd") != std::string::npos;
  EXPECT_TRUE(named) << e.stack[0] << " / " << e.stack[1];
}
