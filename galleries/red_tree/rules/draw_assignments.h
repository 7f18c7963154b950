// The things that the player is asked to draw, by category. Categories ignore letter case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/data_file.h"

namespace vlmr::RedTree {

struct DrawAssignment {
  std::string Category;
  std::string ThingToDraw;
  VLMR_FIELDS(Category, ThingToDraw)

  std::string Term() const { return "PictionaryWordsCat/" + ThingToDraw; }
  std::string ToString() const { return "Category: " + Category + "\nDraw: " + ThingToDraw; }
  bool operator==(const DrawAssignment&) const = default;
};

struct DrawAssignmentsAsset {
  static constexpr auto kFile = "levels/DrawAssignments.json";

  std::vector<DrawAssignment> m_Assignments;
  VLMR_FIELDS(m_Assignments)
  PlacesAsWritten placesAsWritten;  // Of the file that it was read from.

  // In the order of the list. An unknown category logs an error and has none.
  std::vector<DrawAssignment> GetAssignmentsForCategory(std::string_view category) const;
  bool HasCategory(std::string_view category) const;

  // For editing. A reference or a pointer lasts until the next change.
  // Keeps the list sorted by category, and adds no pair twice.
  const DrawAssignment& AddDrawAssignment(std::string_view category, std::string_view thingToDraw);
  const DrawAssignment* GetAssignment(std::string_view category,
                                      std::string_view thingToDraw) const;
  std::vector<std::string> GetCategories() const;
  // The category of each assignment filed under that heading, as "Animals/Sea" is under "Animals".
  // Without a heading, every category.
  std::vector<std::string> GetAssignmentKeys(std::string_view heading) const;
  // The first of that category.
  void RemoveAssignment(std::string_view key);
  void ClearAssigments() { m_Assignments.clear(); }
};

}  // namespace vlmr::RedTree
