/*
 * Looks up and edits the list of things to draw, comparing categories by an upper-case copy while
 * the stored spelling stays as written. The lookups, the category list and removal share one test
 * for this, so they agree on what counts as the same category. The list is searched from the front
 * each time, with no index to keep up to date when it changes.
 */
#include "galleries/red_tree/rules/draw_assignments.h"

#include <algorithm>
#include <cctype>

#include "engine/base/log.h"

namespace vlmr::RedTree {
namespace {

std::string Folded(std::string_view text) {
  std::string folded(text);
  // toupper is undefined for a negative char, hence the step through unsigned char.
  for (char& c : folded) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return folded;
}

auto IsIn(std::string_view category) {
  // The test owns its folded copy, so it may outlive the text behind the view.
  return [folded = Folded(category)](const DrawAssignment& assignment) {
    return Folded(assignment.Category) == folded;
  };
}

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  // Text of blanks alone finds npos here and loses everything; the search below then finds npos
  // too, and npos + 1 is 0, which gives empty text.
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

}  // namespace

std::vector<DrawAssignment> DrawAssignmentsAsset::GetAssignmentsForCategory(
    std::string_view category) const {
  std::vector<DrawAssignment> found;
  std::copy_if(m_Assignments.begin(), m_Assignments.end(), back_inserter(found), IsIn(category));
  if (found.empty()) {
    LogError("[GetAssignmentsForCategory] Category {} does not exist. Typo??", category);
  }
  return found;
}

// Asks without logging, so it suits a check before GetAssignmentsForCategory.
bool DrawAssignmentsAsset::HasCategory(std::string_view category) const {
  return std::any_of(m_Assignments.begin(), m_Assignments.end(), IsIn(category));
}

const DrawAssignment& DrawAssignmentsAsset::AddDrawAssignment(std::string_view category,
                                                              std::string_view thingToDraw) {
  // Copied before the list changes, as the views may point into it. Only the category is trimmed.
  const DrawAssignment added{std::string(Trimmed(category)), std::string(thingToDraw)};
  if (const DrawAssignment* known = GetAssignment(added.Category, thingToDraw)) return *known;
  m_Assignments.push_back(added);
  // Stable, so the things within a category keep the order in which they were added.
  std::stable_sort(m_Assignments.begin(), m_Assignments.end(), [](const auto& a, const auto& b) {
    return Folded(a.Category) < Folded(b.Category);
  });
  // Sorting may have moved the new entry away from the end, so it is looked up again.
  return *std::find(m_Assignments.begin(), m_Assignments.end(), added);
}

const DrawAssignment* DrawAssignmentsAsset::GetAssignment(std::string_view category,
                                                          std::string_view thingToDraw) const {
  if (category.empty()) return nullptr;
  const auto isInCategory = IsIn(category);
  for (const DrawAssignment& assignment : m_Assignments) {
    if (assignment.ThingToDraw == thingToDraw && isInCategory(assignment)) return &assignment;
  }
  return nullptr;
}

std::vector<std::string> DrawAssignmentsAsset::GetCategories() const {
  std::vector<std::string> categories;
  for (auto it = m_Assignments.begin(); it != m_Assignments.end(); ++it) {
    // Takes a category only where no earlier entry has it, so the first spelling stands for all:
    // "Sea" before "SEA" gives "Sea".
    if (std::none_of(m_Assignments.begin(), it, IsIn(it->Category))) {
      categories.push_back(it->Category);
    }
  }
  return categories;
}

std::vector<std::string> DrawAssignmentsAsset::GetAssignmentKeys(std::string_view heading) const {
  if (heading.empty()) return GetCategories();
  std::vector<std::string> keys;
  for (const DrawAssignment& assignment : m_Assignments) {
    const std::string& category = assignment.Category;
    // Without a slash, find gives npos and the whole category is its own heading.
    if (category.substr(0, category.find('/')) == heading) keys.push_back(category);
  }
  return keys;
}

// Takes out one entry, not the whole category; an unknown key changes nothing.
void DrawAssignmentsAsset::RemoveAssignment(std::string_view key) {
  const auto first = std::find_if(m_Assignments.begin(), m_Assignments.end(), IsIn(key));
  if (first != m_Assignments.end()) m_Assignments.erase(first);
}

}  // namespace vlmr::RedTree
