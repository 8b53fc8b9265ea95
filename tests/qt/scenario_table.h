// The window scenarios that every window's tests run (tests/window/scenarios.json), as the Qt
// window's driver reads them: the steps, what this window should show after each, and what
// the table says it cannot show.
#pragma once

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

namespace rumbalis::testing_support {

// The name by which the table speaks of this window.
inline constexpr char kScenarioWindow[] = "qt";

class ScenarioTable {
 public:
  // Stops the program, saying why, when the file cannot be read as a table of scenarios.
  explicit ScenarioTable(const QString& path);

  const QJsonArray& Scenarios() const { return scenarios_; }
  // Why this window cannot show an expectation or honour a setting of that name; empty when
  // the table says it can.
  QString NotShownHere(const QString& key) const { return notShown_.value(key).toString(); }
  // The program file that the scenarios are started from, where one names it; the scenarios
  // that name one must all name the same, since this driver starts one program for all.
  QString StartedAs() const;

 private:
  QJsonArray scenarios_;
  QJsonObject notShown_;
};

// Why the scenario does not apply to this window; empty when it does.
QString NotApplyingHere(const QJsonObject& scenario);

// What the window should show after the step: its expectations, with what this window shows
// instead (the step's "qt", whose "why" is required) put over them. A step with an override
// that gives no reason stops the program.
QJsonObject ExpectationsOf(const QJsonObject& step);

// A text of the table as bytes: a string; {"repeat": text, "times": n}; {"linesOf": [five
// texts], "from": n}, the marker lines that the calculation gives, each ended by CR LF (the
// first n characters dropped); or an array of such parts, joined.
QByteArray TextOf(const QJsonValue& value);

}  // namespace rumbalis::testing_support
