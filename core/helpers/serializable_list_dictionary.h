// A map with keys of any type as a field of a record. It is stored as two lists:
// {"keyData": [...], "valueData": [...]}.
#pragma once

#include <algorithm>
#include <map>
#include <vector>

#include "engine/storage/record.h"

namespace vlmr {

template <typename K, typename V>
class SerializableListDictionary : public std::map<K, V> {
 public:
  using std::map<K, V>::map;

  // A repeated key keeps its later value; the surplus of the longer list is ignored.
  friend void ReadJson(const Json& json, SerializableListDictionary& map, Reading& reading) {
    const auto lists = FromJson<Lists>(json, reading);
    map.clear();
    for (std::size_t i = 0; i < std::min(lists.keyData.size(), lists.valueData.size()); ++i) {
      map.insert_or_assign(lists.keyData[i], lists.valueData[i]);
    }
  }

  friend Json ToJson(const SerializableListDictionary& map) {
    Lists lists;
    for (const auto& [key, value] : map) {
      lists.keyData.push_back(key);
      lists.valueData.push_back(value);
    }
    return ToJson(lists);
  }

 private:
  struct Lists {
    std::vector<K> keyData;
    std::vector<V> valueData;
    VLMR_FIELDS(keyData, valueData)
  };
};

}  // namespace vlmr
