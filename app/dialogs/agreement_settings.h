#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// The agreement window's two per-user values, in the settings store of
// organisation and application "Quillet", group "Load": "Count", how often
// Continue was pressed (decimal text), and "Agree", whether "Don't Show Again"
// was ticked at the last Continue ("True" or "False").
namespace quillet::app {

// The stored count; 0 when missing, nullopt when the text is not a 32-bit
// decimal number.
std::optional<std::int32_t> ReadAgreementCount();
// The stored choice; false when missing, nullopt when the text is no truth
// value.
std::optional<bool> ReadAgreed();
void WriteAgreement(std::int32_t count, bool agreed);

// The conversions of the stored texts: a decimal number with an optional
// sign and blanks around it; "True" or "False" in any case, or a number
// (0 is false).
std::optional<std::int32_t> ParseCount(const QString& text);
std::optional<bool> ParseTruth(const QString& text);

}  // namespace quillet::app
