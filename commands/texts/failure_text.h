#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "commands/session/reporter.h"
#include "commands/texts/text_template.h"
#include "pack/bundle_error.h"
#include "pack/load_error.h"
#include "pack/tpk_loader.h"
#include "pack/written_pack_check.h"
#include "texture/dds_import.h"

// The lower layers' failures worded for the user, in one place: the loader's,
// the writer's and its read-back's, the files', the pictures' and the
// conversions'.
namespace quillet {

Text LoadFailureText(LoadFailure failure, std::int64_t value = 0);
Text LoadFailureText(const LoadResult& result);
Icon LoadFailureIcon(LoadFailure failure);

// "it holds 0 textures instead of 3": what reading a written pack back found.
Text WrittenPackDifferenceText(const WrittenPackDifference& difference);

TextTemplate DdsRefusalText(DdsRefusal refusal);

// Why a file holding packs among other chunks, or compressed whole, cannot be
// opened (naming `file`) or saved.
Text BundleFailureText(const BundleError& error, std::string_view file);

// The text of any exception: the failures of the lower layers in their
// wording (FileError, BundleError, WriteError, SwizzleError, CodecRefused, ImageError,
// ConversionError) in their wording, a TextError by its text, any other exception by what().
Text FailureText(const std::exception& error);

}  // namespace quillet
