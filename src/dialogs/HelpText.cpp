#include "dialogs/HelpText.h"

#include "resources/Resources.h"

namespace zv {

ErrorCode LoadHelpText(std::string_view name, std::string& text) {
    const std::string* resource = res::FindText(name);
    if (!resource) return err::kNoSePuedeAbrir;
    const size_t end = resource->find("???");
    text = resource->substr(0, end);
    return err::kOk;
}

}  // namespace zv
