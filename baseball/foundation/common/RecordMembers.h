#pragma once
#include <vector>

namespace baseball {

// Each saved record lists its members once, in written order, as `static const
// MemberList<Self>& Members();` (defined beside the record with RecordCodec's Field and ReadOnly).
// The same list drives writing and reading, so the two can never drift apart.
template <class R>
struct Member;
template <class R>
using MemberList = std::vector<Member<R>>;

}  // namespace baseball
