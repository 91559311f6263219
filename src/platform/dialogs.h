// Modal message boxes, titled "Torvex", showing plain text.
#pragma once

#include <string>

namespace platform {

/// Shows the text with one button and returns when the player has dismissed it.
void MsgBox(const std::string& text);

/// Shows a text that may be longer and wider than the screen, such as the error report, in a box
/// sized to it within the screen's free area, where it scrolls both ways, with one button (OK);
/// returns when the player has dismissed it.
void ReportBox(const std::string& text);

class MessageDialog {
 public:
  enum class Icon { None, Note, Caution, Stop, Question };
  enum class Result { Action, Cancel, Alternate, None };

  std::string Message;
  std::string Explanation;
  Icon icon = Icon::None;
  std::string ActionCaption = "OK";
  bool CancelVisible = false;
  std::string CancelCaption = "Annuler";
  bool AlternateVisible = false;
  std::string AlternateCaption;

  /// Shows the dialog modally and returns the button chosen.
  Result ShowModal() const;
};

}  // namespace platform
