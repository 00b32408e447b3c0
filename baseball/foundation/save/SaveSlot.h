#pragma once
#include <string>

namespace baseball {

// The preference-store side of the save: one text value per record key.
class SaveSlot {
 public:
  // The key's text; empty when the key is missing or holds no text.
  static std::string Text(const std::string& key);
  static void Put(const std::string& key, const std::string& text);
  // Text under a key that could not be read as its record: logs an error naming the key and
  // keeps the text aside, so the career is not lost when the record starts new. The first
  // damaged text goes under "<key>.damaged", each later different one under the next free
  // "<key>.damaged.2", ".3" ...; a text already kept is not kept twice.
  static void KeepDamaged(const std::string& key, const std::string& text, const std::string& why);
  static std::string DamagedKey(const std::string& key, int number = 1);
  // A member of the record under the key that was of the wrong kind and kept its default.
  static void ReportMember(const std::string& key, const std::string& fault);
};

}  // namespace baseball
