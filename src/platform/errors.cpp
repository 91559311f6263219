#include "platform/errors.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <elfutils/libdwfl.h>
#include <execinfo.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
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

std::string Demangled(const std::string& mangled) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(
      abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), std::free);
  return status == 0 && demangled ? std::string(demangled.get()) : mangled;
}

std::string Hex(std::uintptr_t a) {
  char text[2 + 16 + 1];
  std::snprintf(text, sizeof text, "0x%llx", static_cast<unsigned long long>(a));
  return text;
}

/// The routines of the library that reads the symbol tables and debugging information of the
/// files loaded in the process. The library is loaded with the first stack that is named, so
/// that a program that raises no error neither loads it nor keeps it in memory.
struct Dw {
  decltype(&dwfl_begin) begin = nullptr;
  decltype(&dwfl_end) end = nullptr;
  decltype(&dwfl_linux_proc_report) report = nullptr;
  decltype(&dwfl_report_end) reportEnd = nullptr;
  decltype(&dwfl_addrmodule) module = nullptr;
  decltype(&dwfl_module_addrname) name = nullptr;
  Dwfl_Callbacks callbacks{};

  static const Dw& Library() {
    static const Dw dw = [] {
      Dw d;
      void* library = dlopen("libdw.so.1", RTLD_LAZY | RTLD_LOCAL);
      // Debugging information is looked for by build identifier in the system's folders only:
      // the standard search would, failing that, ask a server on the network when the
      // environment names one.
      static char* searchPath = nullptr;
      d.callbacks.debuginfo_path = &searchPath;
      if (!library || !Bind(library, "dwfl_begin", d.begin) || !Bind(library, "dwfl_end", d.end) ||
          !Bind(library, "dwfl_linux_proc_report", d.report) ||
          !Bind(library, "dwfl_report_end", d.reportEnd) ||
          !Bind(library, "dwfl_addrmodule", d.module) ||
          !Bind(library, "dwfl_module_addrname", d.name) ||
          !Bind(library, "dwfl_linux_proc_find_elf", d.callbacks.find_elf) ||
          !Bind(library, "dwfl_build_id_find_debuginfo", d.callbacks.find_debuginfo))
        d.begin = nullptr;
      return d;
    }();
    return dw;
  }

 private:
  template <class F>
  static bool Bind(void* library, const char* name, F*& f) {
    f = reinterpret_cast<F*>(dlsym(library, name));
    return f != nullptr;
  }
};

/// The routines of the files loaded in the process, named from their symbol tables and, where
/// a file's debugging information is installed on the system, from that. Made for one stack
/// and let go after it.
class RoutineNames {
 public:
  RoutineNames() : dw_(Dw::Library()) {
    if (!dw_.begin) return;
    session_ = dw_.begin(&dw_.callbacks);
    if (session_ &&
        (dw_.report(session_, getpid()) != 0 || dw_.reportEnd(session_, nullptr, nullptr) != 0)) {
      dw_.end(session_);
      session_ = nullptr;
    }
  }
  ~RoutineNames() {
    if (session_) dw_.end(session_);
  }
  RoutineNames(const RoutineNames&) = delete;
  RoutineNames& operator=(const RoutineNames&) = delete;

  /// The routine a return address lies in; the file and the offset in it where no table of
  /// the file names it.
  [[nodiscard]] std::string at(void* frame) const {
    // A return address may lie just past the end of its routine, after a call that never
    // returns: the address before it is in the routine.
    const auto address = reinterpret_cast<std::uintptr_t>(frame) - 1;
    if (Dwfl_Module* module = session_ ? dw_.module(session_, address) : nullptr)
      if (const char* name = dw_.name(module, address)) return Demangled(name);
    // Without the library, the file's exported routines are still named.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(address), &info) == 0) return Hex(address);
    if (info.dli_sname) return Demangled(info.dli_sname);
    return std::string(info.dli_fname ? info.dli_fname : "") + "+" +
           Hex(address - reinterpret_cast<std::uintptr_t>(info.dli_fbase));
  }

 private:
  const Dw& dw_;
  Dwfl* session_ = nullptr;
};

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
  const RoutineNames names;
  std::vector<std::string> out;
  for (int i = 1 + skip; i < n; ++i) {
    std::string name = names.at(frames[i]);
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
