#include "cli/formats/lines_output.h"

namespace rumbalis::cli {

void LinesOutput::ShowDistance(std::string_view text) {
  SummaryLine("Distancia recta:", text, " Kmtrs");
}

void LinesOutput::ShowMarkerCount(std::string_view text) {
  SummaryLine("Cantidad de Marcadores:", text);
}

void LinesOutput::ShowDirection(std::string_view text) {
  SummaryLine("Direcci\xC3\xB3n del Comp\xC3\xA1s:", text);
}

// The caption and the text are one blank apart; the text keeps its own leading blanks.
void LinesOutput::SummaryLine(std::string_view caption, std::string_view text,
                              std::string_view unit) {
  if (!summary_) return;
  out_.Append(caption);
  out_.Append(' ');
  out_.Append(text);
  out_.Append(unit);
  out_.Append(line_end_);
}

}  // namespace rumbalis::cli
