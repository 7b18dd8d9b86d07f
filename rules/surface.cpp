/*
 * Supplies the training button's three looks. The small one's caption differs only in a lower-case
 * "train", which makes it a separate text to translate.
 */
#include "surface.h"

namespace brawlvex {

namespace {

const char* const kTrain = QT_TRANSLATE_NOOP("Rules", "Click to Train");
const char* const kSmallTrain = QT_TRANSLATE_NOOP("Rules", "Click to train");

}  // namespace

ButtonLook LayoutTrainLook() { return {3015, 2055, Say(kTrain), 24, true, true}; }
ButtonLook LargeTrainLook() { return {3000, 2000, Say(kTrain), 24, true, true}; }
ButtonLook SmallTrainLook() { return {2000, 1000, Say(kSmallTrain), 8, false, false}; }

}  // namespace brawlvex
