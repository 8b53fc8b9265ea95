/*
 * Loads the JSON table once, in the constructor, and keeps the scenario array and the entries for
 * this window; the free functions then work on one scenario or step handed to them. ExpectationsOf
 * lays the window's override over the common expectations through Merged, and TextOf builds bytes
 * recursively, running the real calculation into a MarkerLines when a text is given as linesOf. A
 * table that fails a check here ends the program through qFatal, so callers get no error to
 * handle.
 */
#include "tests/qt/scenario_table.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QtGlobal>
#include <exception>
#include <string>
#include <string_view>

#include "core/segment/calculate_segment.h"

namespace rumbalis::testing_support {
namespace {

// The marker lines as the code list holds them: each ended by CR LF.
class MarkerLines : public SegmentOutput {
 public:
  void ClearCodeList() override { lines_.clear(); }
  void ShowDistance(std::string_view) override {}
  void ShowMarkerCount(std::string_view) override {}
  void ShowDirection(std::string_view) override {}
  void AddCodeLine(const CodeLine& line) override {
    lines_.append(line.Text.data(), static_cast<qsizetype>(line.Text.size())).append("\r\n");
  }
  const QByteArray& Lines() const { return lines_; }

 private:
  QByteArray lines_;
};

QByteArray LinesOf(const QJsonArray& texts) {
  if (texts.size() != 5) qFatal("linesOf takes the five field texts");
  std::string field[5];
  // A JSON number would become an empty field here, since toString converts strings only.
  for (int i = 0; i < 5; ++i) field[i] = texts[i].toString().toStdString();
  MarkerLines output;
  try {
    CalculateSegment({field[0], field[1], field[2], field[3], field[4]}, output);
  } catch (const std::exception& error) {
    qFatal("linesOf: the calculation fails: %s", error.what());
  }
  return output.Lines();
}

// `over` put over `under`: objects merged member by member, anything else replaced.
QJsonValue Merged(const QJsonValue& under, const QJsonValue& over) {
  // Arrays are replaced whole. Putting {"b": {"c": 5}} over {"a": 1, "b": {"c": 2, "d": 3}} gives
  // {"a": 1, "b": {"c": 5, "d": 3}}; a key missing below is undefined, so the upper value goes in
  // as it is.
  if (!under.isObject() || !over.isObject()) return over;
  QJsonObject merged = under.toObject();
  const QJsonObject top = over.toObject();
  for (auto member = top.begin(); member != top.end(); ++member)
    merged[member.key()] = Merged(merged.value(member.key()), member.value());
  return merged;
}

}  // namespace

ScenarioTable::ScenarioTable(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) qFatal("Cannot read the scenarios: %s", qPrintable(path));
  QJsonParseError error;
  const QJsonDocument table = QJsonDocument::fromJson(file.readAll(), &error);
  // A parse failure leaves a null document, which is no object, so this test covers broken JSON
  // too.
  if (!table.isObject() || !table.object().value("scenarios").isArray())
    qFatal("%s is no table of scenarios: %s", qPrintable(path), qPrintable(error.errorString()));
  scenarios_ = table.object().value("scenarios").toArray();
  notShown_ = table.object().value("notShownIn").toObject().value(kScenarioWindow).toObject();
}

QString ScenarioTable::StartedAs() const {
  QString name;
  for (const QJsonValue& scenario : scenarios_) {
    const QString named = scenario.toObject().value("startedAs").toString();
    if (named.isEmpty() || named == name) continue;
    if (!name.isEmpty())
      qFatal("The scenarios are started from %s and from %s: this driver starts one program",
             qPrintable(name), qPrintable(named));
    name = named;
  }
  return name;
}

QString NotApplyingHere(const QJsonObject& scenario) {
  return scenario.value("notIn").toObject().value(kScenarioWindow).toString();
}

QJsonObject ExpectationsOf(const QJsonObject& step) {
  QJsonObject instead = step.value(kScenarioWindow).toObject();
  // Taking "why" out also keeps the reason from being merged in as an expectation.
  if (!instead.isEmpty() && instead.take("why").toString().isEmpty())
    qFatal("A step says what the Qt window shows instead, but not why");
  return Merged(step.value("expect").toObject(), instead).toObject();
}

QByteArray TextOf(const QJsonValue& value) {
  if (value.isString()) return value.toString().toUtf8();
  if (value.isArray()) {
    QByteArray joined;
    for (const QJsonValue& part : value.toArray()) joined += TextOf(part);
    return joined;
  }
  const QJsonObject form = value.toObject();
  if (form.contains("repeat"))
    return TextOf(form.value("repeat")).repeated(form.value("times").toInt());
  if (form.contains("linesOf")) {
    const QByteArray lines = LinesOf(form.value("linesOf").toArray());
    // Counted in UTF-16 units of the decoded text, not in bytes: an "Ñ" is one here but two bytes
    // in UTF-8.
    const int from = form.value("from").toInt();
    return from == 0 ? lines : QString::fromUtf8(lines).mid(from).toUtf8();
  }
  qFatal("Not a text of the scenarios: %s", QJsonDocument(form).toJson().constData());
}

}  // namespace rumbalis::testing_support
