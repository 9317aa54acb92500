#pragma once
// A dialog over a template whose edit fields are filled from the caller's
// texts and checked by the caller's rule before "ok" closes it: an error is
// shown and the dialog stays open with the focus on the faulty field.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ErrorCodes.h"
#include "platform/TopLevel.h"

namespace zv {

struct FieldText {
    int control;
    std::string text;
};

// The rule sees the fields' texts in order; on an error it names the index
// of the faulty field in `bad`.
using FieldsCheck = std::function<ErrorCode(const std::vector<std::string>& texts, int& bad)>;

// True when the dialog ended with "ok" (the rule accepted the texts).
bool RunCheckedFieldsDialog(platform::TopLevel* owner, std::string_view templateName, std::vector<FieldText> fields,
                            const FieldsCheck& check);

}  // namespace zv
