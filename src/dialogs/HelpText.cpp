#include "dialogs/HelpText.h"

#include "resources/Resources.h"

namespace zv {

ErrorCode LoadHelpText(std::string_view name, std::string& text) {
    const std::string* resource = res::FindText(name);
    if (!resource) return err::kNoSePuedeAbrir;
    const std::string_view body = std::string_view(*resource).substr(0, resource->find("???"));
    // Text windows hold CR LF line ends, whatever the resource file has.
    std::string out;
    out.reserve(body.size() + body.size() / 32);
    for (size_t i = 0; i < body.size(); ++i) {
        if (body[i] == '\n' && (i == 0 || body[i - 1] != '\r')) out += '\r';
        out += body[i];
    }
    text = std::move(out);
    return err::kOk;
}

}  // namespace zv
