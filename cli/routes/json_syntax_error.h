// What RapidJSON's reader found wrong with a JSON text, in words, with its place: "line L,
// column C: malformed JSON: WHAT".
#pragma once

#include <rapidjson/error/error.h>

#include <cstddef>

#include "cli/cli_errors.h"
#include "cli/routes/json_stream.h"

namespace rumbalis::cli {

InputError JsonSyntaxError(const JsonStream& stream, rapidjson::ParseErrorCode code,
                           std::size_t offset);

}  // namespace rumbalis::cli
