#include "platform/errors.h"

#include <cxxabi.h>
#include <elf.h>
#include <execinfo.h>
#include <link.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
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

/// The routine name out of a line of backtrace_symbols: "file(mangled+0x12) [0x...]". Only
/// routines of the dynamic symbol table are named there; the line is returned whole otherwise.
std::string RoutineName(const char* line) {
  std::string s(line);
  const auto open = s.find('(');
  const auto plus = s.find('+', open == std::string::npos ? 0 : open);
  if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return s;
  return Demangled(s.substr(open + 1, plus - open - 1));
}

/// The routines of one loaded file, from its full symbol table: that table also holds the
/// routines that the dynamic one leaves out (lambdas, unnamed namespaces, static functions).
/// A file without one (a stripped library) gives an empty table.
class FileSymbols {
 public:
  explicit FileSymbols(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    Elf64_Ehdr eh{};
    if (!Read(in, 0, &eh, sizeof eh)) return;
    if (std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 || eh.e_ident[EI_CLASS] != ELFCLASS64 ||
        eh.e_shentsize != sizeof(Elf64_Shdr))
      return;
    std::vector<Elf64_Shdr> sections(eh.e_shnum);
    if (!Read(in, eh.e_shoff, sections.data(), sections.size() * sizeof(Elf64_Shdr))) return;
    for (const auto& table : sections) {
      if (table.sh_type != SHT_SYMTAB || table.sh_link >= sections.size()) continue;
      const auto& strings = sections[table.sh_link];
      if (strings.sh_size == 0) return;
      names_.resize(strings.sh_size);
      std::vector<Elf64_Sym> syms(table.sh_size / sizeof(Elf64_Sym));
      if (!Read(in, strings.sh_offset, names_.data(), names_.size()) ||
          !Read(in, table.sh_offset, syms.data(), syms.size() * sizeof(Elf64_Sym))) {
        names_.clear();
        return;
      }
      for (const auto& sym : syms)
        if (ELF64_ST_TYPE(sym.st_info) == STT_FUNC && sym.st_shndx != SHN_UNDEF &&
            sym.st_value != 0 && sym.st_name < names_.size())
          routines_.push_back(
              {sym.st_value, sym.st_value + std::max<Elf64_Xword>(1, sym.st_size), sym.st_name});
      std::sort(routines_.begin(), routines_.end(),
                [](const Routine& a, const Routine& b) { return a.start < b.start; });
      names_.back() = '\0';
      return;
    }
  }

  /// The mangled name of the routine holding the address (relative to the file's load
  /// address), or empty.
  [[nodiscard]] std::string at(std::uintptr_t address) const {
    auto it = std::upper_bound(routines_.begin(), routines_.end(), address,
                               [](std::uintptr_t a, const Routine& r) { return a < r.start; });
    if (it == routines_.begin()) return {};
    --it;
    if (address >= it->end) return {};
    return std::string(names_.data() + it->name);
  }

 private:
  struct Routine {
    std::uintptr_t start, end;
    std::size_t name;
  };
  static bool Read(std::ifstream& in, std::uint64_t offset, void* to, std::size_t size) {
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(static_cast<char*>(to), static_cast<std::streamsize>(size));
    return static_cast<bool>(in);
  }
  std::vector<char> names_;
  std::vector<Routine> routines_;
};

/// The loaded file holding an address: its path and its load address.
struct Module {
  std::string path;
  std::uintptr_t base = 0;
};

bool FindModule(std::uintptr_t address, Module& out) {
  struct Search {
    std::uintptr_t address;
    Module* out;
    bool found;
  } search{address, &out, false};
  dl_iterate_phdr(
      [](dl_phdr_info* info, std::size_t, void* data) {
        auto* s = static_cast<Search*>(data);
        for (int i = 0; i < info->dlpi_phnum; ++i) {
          const auto& ph = info->dlpi_phdr[i];
          if (ph.p_type != PT_LOAD) continue;
          const std::uintptr_t start = info->dlpi_addr + ph.p_vaddr;
          if (s->address < start || s->address >= start + ph.p_memsz) continue;
          // The program itself is listed without a name.
          const char* name = info->dlpi_name;
          s->out->path = name && *name ? name : "/proc/self/exe";
          s->out->base = info->dlpi_addr;
          s->found = true;
          return 1;
        }
        return 0;
      },
      &search);
  return search.found;
}

/// The name of the routine a return address lies in, from the full symbol table of its file;
/// empty when that table does not name it.
std::string LocalRoutineName(void* frame) {
  static std::mutex mutex;
  static std::map<std::string, std::unique_ptr<FileSymbols>> files;
  // A return address may lie just past the end of its routine, after a call that never
  // returns: the address before it is in the routine.
  const auto address = reinterpret_cast<std::uintptr_t>(frame) - 1;
  Module module;
  if (!FindModule(address, module)) return {};
  std::lock_guard lock(mutex);
  auto& symbols = files[module.path];
  if (!symbols) symbols = std::make_unique<FileSymbols>(module.path);
  const std::string mangled = symbols->at(address - module.base);
  return mangled.empty() ? std::string() : Demangled(mangled);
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
    std::string name = LocalRoutineName(frames[i]);
    if (name.empty()) name = RoutineName(symbols.get()[i]);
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
