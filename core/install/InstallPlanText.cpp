/*
 * Turns an install plan into tab-separated text and back. Writing puts the head line first, then
 * the two single values, the three step lists and an end line. Reading splits the text into lines
 * and the lines into fields, fills a local plan line by line, and hands it to the caller only when
 * every line was understood and the finished plan passes its checks.
 */
#include "core/install/InstallPlanText.h"

#include <vector>

namespace brindle {

namespace {

// Indexed by the numeric InstallStepKind, so the words must stay in the order of the enum values.
constexpr const char* kKindWords[] = {"mkdir", "move", "copy", "remove"};

// A kind outside the range becomes "?", which matches no word in StepKindOfWord, so text holding
// such a step is refused when read.
std::string StepKindWord(InstallStepKind kind) {
  if (kind < kInstallMkdir || kind > kInstallRemove) return "?";
  return kKindWords[kind];
}

// Leaves `kind` untouched when no word matches.
bool StepKindOfWord(const std::string& word, InstallStepKind& kind) {
  for (std::int32_t k = kInstallMkdir; k <= kInstallRemove; ++k) {
    if (word != kKindWords[k]) continue;
    kind = static_cast<InstallStepKind>(k);
    return true;
  }
  return false;
}

void WriteSection(std::string& text, const char* section, const std::vector<InstallStep>& steps) {
  for (const InstallStep& step : steps) {
    text += std::string(section) + "\t" + StepKindWord(step.kind) + "\t" + step.from + "\t" + step.to + "\n";
  }
}

// Lines at each line feed, carriage returns dropped; a last line without a line feed counts when
// it is not empty.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : text) {
    if (c == '\r') continue;
    if (c != '\n') {
      line += c;
      continue;
    }
    lines.push_back(line);
    line.clear();
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// Empty fields are kept, so n tabs give n+1 fields: "step\tremove\t\t/a" yields four, the third
// empty, and a step without a source still has its full count.
std::vector<std::string> FieldsOf(const std::string& line) {
  std::vector<std::string> fields(1);
  for (char c : line) {
    if (c == '\t') {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

std::vector<InstallStep>* SectionOf(const std::string& word, InstallPlan& plan) {
  if (word == "prepare") return &plan.prepare;
  if (word == "step") return &plan.steps;
  if (word == "commit") return &plan.commit;
  return nullptr;
}

bool ReadLine(const std::string& line, InstallPlan& plan) {
  const std::vector<std::string> fields = FieldsOf(line);
  if (fields.size() == 4) {
    std::vector<InstallStep>* section = SectionOf(fields[0], plan);
    InstallStepKind kind = kInstallMkdir;
    if (section == nullptr || !StepKindOfWord(fields[1], kind)) return false;
    section->push_back({kind, fields[2], fields[3]});
    return true;
  }
  // The field count picks the form: four fields are a step, two are a single value, and other
  // counts are refused.
  if (fields.size() != 2) return false;
  if (fields[0] == "installed") {
    plan.installed = fields[1];
    return true;
  }
  if (fields[0] == "backup") {
    plan.backup = fields[1];
    return true;
  }
  return false;
}

}  // namespace

std::string InstallPlanText(const InstallPlan& plan) {
  std::string text = std::string(kPlanTextHead) + "\n";
  text += "installed\t" + plan.installed + "\n";
  text += "backup\t" + plan.backup + "\n";
  WriteSection(text, "prepare", plan.prepare);
  WriteSection(text, "step", plan.steps);
  WriteSection(text, "commit", plan.commit);
  return text + "end\n";
}

bool ReadInstallPlanText(const std::string& text, InstallPlan& plan) {
  plan = InstallPlan{};
  const std::vector<std::string> lines = LinesOf(text);
  // Four lines are what InstallPlanText writes for a plan whose lists are all empty; that plan
  // passes here and fails on the steps check below.
  if (lines.size() < 4 || lines.front() != kPlanTextHead || lines.back() != "end") return false;
  // Filled apart from `plan`, so a bad line halfway leaves the caller with the empty plan.
  InstallPlan read;
  for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
    if (!ReadLine(lines[i], read)) return false;
  }
  if (read.steps.empty() || !PlanPathsSafe(read)) return false;
  plan = read;
  return true;
}

}  // namespace brindle
