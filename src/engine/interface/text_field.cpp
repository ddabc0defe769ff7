/*
 * Gives the typed keys to the one field that has the focus, held in a reference that all fields
 * share. On each update that field takes typed text, then Backspace, then Enter. Every change of
 * the text goes through SetText, which refreshes label, placeholder and caret before it tells
 * listeners.
 */
#include "engine/interface/text_field.h"

#include "engine/clock.h"
#include "engine/interface/text.h"
#include "engine/run_local.h"

namespace shelfwise {
namespace {

constexpr double kBlinkPeriod = 1;

const RunLocal<Ref<TextField>> focusedField;

bool ContinuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

/// Cuts a UTF-8 text to at most `length` bytes, between two characters.
void Truncate(std::string& text, std::size_t length) {
  // Past this check the byte at the cut exists and can be examined. Cutting a one-byte letter and
  // a two-byte one to 2 bytes would split the second, so the cut moves back to 1.
  if (length >= text.size()) return;
  while (length > 0 && ContinuesCharacter(text[length])) --length;
  text.resize(length);
}

}  // namespace

void TextField::SetText(std::string_view value) {
  if (text == value) return;
  text = value;
  Show();
  onValueChanged.Raise(text);
}

TextField* TextField::Focused() {
  TextField* field = focusedField->Get();
  return field && field->IsLive() ? field : nullptr;
}

void TextField::Focus() {
  if (TextField* other = Focused(); other && other != this) other->EndEdit();
  *focusedField = this;
}

void TextField::EndEdit() {
  if (Focused() != this) return;
  *focusedField = nullptr;
  // The focus is already given up here, so a listener can give it to another field.
  onEndEdit.Raise(std::string(text));
}

void TextField::Submit() {
  onSubmit.Raise(std::string(text));  // A copy, because a listener may clear the field.
  EndEdit();
}

void TextField::Append(std::string_view characters, std::string to) {
  for (const char byte : characters) {
    const bool numeric = (byte >= '0' && byte <= '9') || (byte == '-' && to.empty());
    // Without the cast, bytes of multi-byte characters could be negative and be dropped as control
    // characters.
    const bool printable = static_cast<unsigned char>(byte) >= ' ';
    if (integerOnly ? numeric : printable) to += byte;
  }
  Truncate(to, maxBytes);
  SetText(to);
}

void TextField::EraseLast() {
  if (text.empty()) return;
  std::string shorter = text;
  // One byte less lands inside or at the start of the last character, and the cut then removes all
  // of it.
  Truncate(shorter, text.size() - 1);
  SetText(shorter);
}

void TextField::Update() {
  const bool focused = Focused() == this;
  if (caret) caret->Object().SetActive(focused && std::fmod(Clock::RealTime(), kBlinkPeriod) < kBlinkPeriod / 2);
  if (!focused) return;
  if (!Input::TypedText().empty()) Type(Input::TypedText());
  if (Input::KeyDown(Key::Backspace)) EraseLast();
  if (Input::KeyDown(Key::Enter)) Submit();
}

void TextField::Show() {
  if (placeholder) placeholder->SetActive(text.empty());
  if (!label) return;
  label->SetText(text);
  if (!caret) return;
  caret->SetAnchor({0, 0.5F});
  caret->SetAnchoredPosition({label->TextSize().x + caret->Size().x, 0});
}

}  // namespace shelfwise
