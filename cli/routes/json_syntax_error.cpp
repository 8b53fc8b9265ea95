/*
 * Words a RapidJSON parse error as an InputError with its place in the file. The character at
 * which the stream stands is judged first, since a record separator or a stray control character
 * explains more than the error code; otherwise Describe words the code. The stream must therefore
 * still stand where the parser stopped.
 */
#include "cli/routes/json_syntax_error.h"

#include <string>

namespace rumbalis::cli {
namespace {

const char* Describe(rapidjson::ParseErrorCode code, char at) {
  using namespace rapidjson;
  switch (code) {
    case kParseErrorDocumentEmpty:
      return "the text is empty";
    case kParseErrorObjectMissName:
      return "a member's name expected (a string in quotes)";
    case kParseErrorObjectMissColon:
      return "a colon expected after the member's name";
    case kParseErrorObjectMissCommaOrCurlyBracket:
      return "a comma or a '}' expected after the object's member";
    case kParseErrorArrayMissCommaOrSquareBracket:
      return "a comma or a ']' expected after the array's element";
    case kParseErrorStringUnicodeEscapeInvalidHex:
      return "a \\u escape without its four hexadecimal digits";
    case kParseErrorStringUnicodeSurrogateInvalid:
      return "a \\u escape of half a surrogate pair";
    case kParseErrorStringEscapeInvalid:
      // One code covers two faults here, and the current character tells them apart: a raw line
      // break (0x0A) is below 0x20, the q of \q is not. The cast keeps bytes from 0x80 up from
      // counting as negative where char is signed.
      return static_cast<unsigned char>(at) < 0x20
                 ? "a control character (a line break, say) inside a string, where JSON "
                   "writes an escape"
                 : "an escape that JSON does not have";
    case kParseErrorStringMissQuotationMark:
      return "a string without its closing quote";
    case kParseErrorStringInvalidEncoding:
      return "a string that is not UTF-8";
    case kParseErrorValueInvalid:
      return "a value expected (a string, a number, an object, an array, true, false or null)";
    // Codes without words of their own, such as kParseErrorTermination, end here.
    default:
      return "a syntax error";
  }
}

}  // namespace

InputError JsonSyntaxError(const JsonStream& stream, rapidjson::ParseErrorCode code,
                           std::size_t offset) {
  const char at = stream.Peek();
  // Comes before the string test, so a text cut off inside a string is reported this way too.
  if (at == kJsonRecordSeparator) {
    return RouteFileError(stream.NextPosition(),
                          "malformed JSON: a text of the sequence cut short by the next record "
                          "separator (0x1E)");
  }
  // Relies on RapidJSON declaring its string error codes one after the other, from the first named
  // here to the last.
  const bool string_error = code >= rapidjson::kParseErrorStringUnicodeEscapeInvalidHex &&
                            code <= rapidjson::kParseErrorStringInvalidEncoding;
  // '\0' is left out because Peek gives it at the end of the input; a NUL byte in the file arrives
  // as 0x01 and does count. Tab, line feed and carriage return are legal blanks between tokens.
  const bool control =
      static_cast<unsigned char>(at) < 0x20 && at != '\0' && at != '\t' && at != '\n' && at != '\r';
  if (control && !string_error) {
    return RouteFileError(stream.NextPosition(),
                          "malformed JSON: a NUL byte or another control character outside a "
                          "string (JSON is read in UTF-8; one in UTF-16 has a NUL in every other "
                          "byte)");
  }
  return RouteFileError(stream.PositionAt(offset),
                        std::string("malformed JSON: ") + Describe(code, at));
}

}  // namespace rumbalis::cli
