#pragma once

#include "app/message.h"

// Deleting one tip or all of them.
namespace DeleteTips {

// Keys "Tip0" to "Tip30000" are searched for the tip to delete.
constexpr int MaxTipIndex = 30000;

Message deleteQuestion(const QString& tipText);
Message deleteAllQuestion();

} // namespace DeleteTips
