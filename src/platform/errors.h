// Typed run-time errors with the call stack captured where they are raised, and the one guard
// under which every event handler of the program runs, so that no error crosses the event loop.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

class RuntimeException : public std::runtime_error {
 public:
  explicit RuntimeException(const std::string& message = "", std::int64_t errorNumber = 0);
  ~RuntimeException() override;
  RuntimeException(const RuntimeException&) = default;
  RuntimeException& operator=(const RuntimeException&) = default;

  std::int64_t ErrorNumber = 0;
  std::string Message;
  /// One routine a line, innermost first, as the report copies them.
  std::vector<std::string> Stack;
};

class NilObjectException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
};
class OutOfBoundsException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
};
class IllegalCastException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
};
class OutOfMemoryException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
};
class FunctionNotFoundException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
};
class StackOverflowException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
};
class TypeMismatchException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
};
class InvalidArgumentException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
};
class IOException : public RuntimeException {
 public:
  using RuntimeException::RuntimeException;
};
class XmlException : public RuntimeException {
 public:
  XmlException(const std::string& message, std::string line, std::string node);
  std::string Line;
  std::string Node;
};

/// The call stack of the caller, innermost first, with `skip` innermost frames left out.
std::vector<std::string> CaptureStack(int skip = 0);

/// Throws a NilObjectException when `p` is empty; returns `p` otherwise.
template <class P>
P& NotNil(P& p) {
  if (!p) throw NilObjectException("Nil object");
  return p;
}
template <class P>
P NotNil(P&& p) {
  if (!p) throw NilObjectException("Nil object");
  return std::move(p);
}

/// Receives every error that escapes a handler; installed by the application.
using UnhandledHandler = std::function<void(const RuntimeException&)>;
void SetUnhandledHandler(UnhandledHandler handler);

/// Runs `body`, turning any error it raises into a RuntimeException of the matching kind
/// and handing that to the unhandled-error handler. Returns false when an error was raised.
bool Guard(const std::function<void()>& body);

/// Like Guard, for a paint: the error is not reported at once but returned, for the window to
/// report after the paint has ended (ReportError); an error of a paint is returned at most once
/// until another (non-paint) handler has run, so a failing paint gives one report, not a run.
std::shared_ptr<RuntimeException> GuardPaint(const std::function<void()>& body);

/// Hands an error to the unhandled-error handler.
void ReportError(const RuntimeException& e);

/// Converts the exception being handled into the program's error kinds.
std::shared_ptr<RuntimeException> CurrentAsRuntime();

}  // namespace platform
