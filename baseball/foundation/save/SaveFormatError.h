#pragma once
#include <stdexcept>
#include <string>

namespace baseball {

// Saved text that does not fit the record it is read into: a member of the wrong kind, or a
// number too large for its member. `where` is the path of the member ("rotationData.quickNum").
class SaveFormatError : public std::runtime_error {
 public:
  SaveFormatError(std::string where, const std::string& reason)
      : std::runtime_error(where.empty() ? reason : where + ": " + reason),
        where_(std::move(where)),
        reason_(reason) {}

  const std::string& where() const { return where_; }
  const std::string& reason() const { return reason_; }

  // The same fault, seen from the record that holds the member `outer`.
  SaveFormatError Within(const std::string& outer) const {
    const bool index = !where_.empty() && where_.front() == '[';
    return {where_.empty() ? outer : outer + (index ? "" : ".") + where_, reason_};
  }

 private:
  std::string where_;
  std::string reason_;
};

}  // namespace baseball
