// What the program asks of the system: screens, date and clock, files and documents.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace platform {

struct ScreenInfo {
  std::int64_t Left = 0, Top = 0, Width = 0, Height = 0;
  std::int64_t AvailableLeft = 0, AvailableTop = 0, AvailableWidth = 0, AvailableHeight = 0;
};
std::int64_t ScreenCount();
/// Screen i (0 is the main screen); an index beyond the last gives screen 0.
ScreenInfo Screen(std::int64_t i);

struct Date {
  int Year = 0, Month = 0, Day = 0;
};
Date Today();
/// A counter that grows with time (milliseconds since some moment); used as a seed.
std::uint64_t Ticks();

/// The folder that holds the pictures and help documents, found from the executable's place
/// (beside it in the build tree, in share/torvex once installed).
std::string ResourceFolder();
/// Names another resource folder (tests use the source tree's); an empty path restores the rule.
void SetResourceFolder(std::string path);
/// A path in the resource folder.
std::string Resource(const std::string& name);
bool FileExists(const std::string& path);
/// Writes the whole text into a new file; false when the file cannot be created.
bool WriteTextFile(const std::string& path, const std::string& text);
std::optional<std::string> ReadTextFile(const std::string& path);

/// Asks the system to open the document in its default application, without waiting for it;
/// false when that cannot be asked. When the system's opener starts but then reports that it
/// found nothing to open the document with, `failed` runs later, from the event loop.
bool OpenDocument(const std::string& path, std::function<void()> failed = {});
/// Replaces the system's opener (tests record the documents instead of opening them).
void SetDocumentOpener(std::function<bool(const std::string&)> opener);

/// True when a font of that family is installed.
bool FontExists(const std::string& name);

}  // namespace platform
