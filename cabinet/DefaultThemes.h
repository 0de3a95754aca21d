#pragma once
// The default themes' header: the title and the hint the generator draws into the
// background. The icon grid must stay below it.

namespace zum {

// The header's bottom edge, in pixels of a 720-line background; it scales with the height.
inline constexpr int kHeaderBottomPer720 = 120;

}  // namespace zum
