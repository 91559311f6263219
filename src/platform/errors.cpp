#include "platform/errors.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <typeinfo>

namespace platform {

namespace {

UnhandledHandler& Handler() {
  static UnhandledHandler h;
  return h;
}

bool& PaintErrorShown() {
  static bool shown = false;
  return shown;
}

/// The routine name out of a line of backtrace_symbols: "file(mangled+0x12) [0x...]".
std::string RoutineName(const char* line) {
  std::string s(line);
  const auto open = s.find('(');
  const auto plus = s.find('+', open == std::string::npos ? 0 : open);
  if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return s;
  const std::string mangled = s.substr(open + 1, plus - open - 1);
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : mangled;
}

bool Internal(const std::string& name) {
  return name.starts_with("platform::CaptureStack") ||
         name.starts_with("platform::RuntimeException::RuntimeException") ||
         name.find("Exception::") != std::string::npos;
}

}  // namespace

RuntimeException::RuntimeException(const std::string& message, std::int64_t errorNumber)
    : std::runtime_error(message), ErrorNumber(errorNumber), Message(message) {
  Stack = CaptureStack(1);
}

RuntimeException::~RuntimeException() = default;

XmlException::XmlException(const std::string& message, std::string line, std::string node)
    : RuntimeException(message), Line(std::move(line)), Node(std::move(node)) {}

std::vector<std::string> CaptureStack(int skip) {
  constexpr int kMax = 64;
  void* frames[kMax];
  const int n = backtrace(frames, kMax);
  std::unique_ptr<char*, void (*)(void*)> symbols(backtrace_symbols(frames, n), std::free);
  std::vector<std::string> out;
  if (!symbols) return out;
  for (int i = 1 + skip; i < n; ++i) {
    std::string name = RoutineName(symbols.get()[i]);
    if (out.empty() && Internal(name)) continue;
    if (name.starts_with("main") || name.starts_with("__libc_start")) break;
    out.push_back(std::move(name));
  }
  return out;
}

void SetUnhandledHandler(UnhandledHandler handler) {
  Handler() = std::move(handler);
}

std::shared_ptr<RuntimeException> CurrentAsRuntime() {
  try {
    throw;
  } catch (const XmlException& e) {
    return std::make_shared<XmlException>(e);
  } catch (const OutOfBoundsException& e) {
    return std::make_shared<OutOfBoundsException>(e);
  } catch (const NilObjectException& e) {
    return std::make_shared<NilObjectException>(e);
  } catch (const IllegalCastException& e) {
    return std::make_shared<IllegalCastException>(e);
  } catch (const OutOfMemoryException& e) {
    return std::make_shared<OutOfMemoryException>(e);
  } catch (const StackOverflowException& e) {
    return std::make_shared<StackOverflowException>(e);
  } catch (const FunctionNotFoundException& e) {
    return std::make_shared<FunctionNotFoundException>(e);
  } catch (const TypeMismatchException& e) {
    return std::make_shared<TypeMismatchException>(e);
  } catch (const InvalidArgumentException& e) {
    return std::make_shared<InvalidArgumentException>(e);
  } catch (const IOException& e) {
    return std::make_shared<IOException>(e);
  } catch (const RuntimeException& e) {
    return std::make_shared<RuntimeException>(e);
  } catch (const std::out_of_range& e) {
    return std::make_shared<OutOfBoundsException>(e.what());
  } catch (const std::bad_alloc& e) {
    return std::make_shared<OutOfMemoryException>(e.what());
  } catch (const std::bad_cast& e) {
    return std::make_shared<IllegalCastException>(e.what());
  } catch (const std::invalid_argument& e) {
    return std::make_shared<InvalidArgumentException>(e.what());
  } catch (const std::exception& e) {
    return std::make_shared<RuntimeException>(e.what());
  } catch (...) {
    return std::make_shared<RuntimeException>("Unknown error");
  }
}

void ReportError(const RuntimeException& e) {
  if (Handler()) Handler()(e);
}

bool Guard(const std::function<void()>& body) {
  PaintErrorShown() = false;
  try {
    body();
    return true;
  } catch (const RuntimeException& e) {
    ReportError(e);
  } catch (...) {
    ReportError(*CurrentAsRuntime());
  }
  return false;
}

std::shared_ptr<RuntimeException> GuardPaint(const std::function<void()>& body) {
  try {
    body();
  } catch (...) {
    if (!PaintErrorShown()) {
      PaintErrorShown() = true;
      return CurrentAsRuntime();
    }
  }
  return nullptr;
}

}  // namespace platform
