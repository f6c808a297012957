/*
 * Turns two cumulative thresholds into progress within one level. With 25 fragments, lo 10 and hi
 * 30, have is 15 and need is 20: the text reads 15/20, the bar is at 0.75 and grey.
 */
#include "widgets/Rows/FragmentProgress.h"

#include <cstdint>
#include <limits>

#include "core/Utilities/GlobalFunction.h"
#include "core/Utilities/Localization/LocalizationUtils.h"
#include "core/Utilities/TextFormat.h"

void FragmentProgress::Show(int numberFragment, int lo, int hi, engine::Text& text, engine::Image& fill,
                            engine::GameObject* upgradeMark) {
  // Widened before subtracting, so a threshold at the largest int can't overflow when lo is
  // negative.
  const std::int64_t have = static_cast<std::int64_t>(numberFragment) - lo;
  const std::int64_t need = static_cast<std::int64_t>(hi) - lo;
  const bool enough = have >= need;
  text.text = hi == std::numeric_limits<int>::max() ? LocalizationUtils::GetGeneralLocalized("max_level")
                                                    : TextFormat::Format("{0}/{1}", {FormatArg(have), FormatArg(need)});
  fill.SetFillAmount(need > 0 ? static_cast<float>(have) / static_cast<float>(need) : 1.0f);
  fill.color = enough ? GlobalFunction::GetGreenColor() : GlobalFunction::GetGreyColor();
  if (upgradeMark) upgradeMark->SetActive(enough);
}
