/*
 * Turns the exception a caller is handling into the outcome and message its command ends with, by
 * throwing it again and matching its type.
 */
#include "commands/session/file_work_failure.h"

#include <new>

#include "commands/texts/failure_text.h"
#include "commands/texts/messages.h"
#include "common/file_io.h"
#include "texture/conversion_error.h"
#include "texture/image_file.h"

namespace quillet {

FileWorkFailure FailureOfFileWork(FileWork work, const std::filesystem::path& path) {
  const bool import = work == FileWork::kImport;
  try {
    // Throws the exception now being handled again, so it needs one: with none, a bare throw calls
    // std::terminate.
    throw;
  } catch (const FileError& error) {
    const Text reason = FailureText(error);
    return {Outcome::kFailed, import ? msg::ImportFailed(DisplayPath(path), reason)
                                     : msg::ExportFailed(DisplayPath(path), reason)};
  } catch (const ImageError& error) {
    return {Outcome::kRefused, FailureText(error)};
  } catch (const ConversionError& error) {
    return {import ? Outcome::kFailed : Outcome::kRefused, FailureText(error)};
  } catch (const std::bad_alloc&) {
    return {Outcome::kFailed, msg::kNotEnoughMemory};
  }
}

}  // namespace quillet
