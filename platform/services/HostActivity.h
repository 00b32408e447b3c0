#pragma once
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace sv {

// The host activity the game runs beside, as a host integration attaches it: methods called
// by name with int, long, text and bool arguments, answering with a bool, int, long or text.
class HostActivity {
 public:
  using Argument = std::variant<int, int64_t, std::string, bool>;
  using Arguments = std::vector<Argument>;

  virtual ~HostActivity() = default;
  virtual void Call(const std::string& method, const Arguments& arguments) = 0;
  virtual bool CallBool(const std::string& method, const Arguments& arguments) = 0;
  virtual int CallInt(const std::string& method, const Arguments& arguments) = 0;
  virtual int64_t CallLong(const std::string& method, const Arguments& arguments) = 0;
  virtual std::string CallString(const std::string& method, const Arguments& arguments) = 0;
};

}  // namespace sv
