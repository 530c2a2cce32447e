/// Keeps passwords and tokens out of the debug log.
#pragma once

#include <string>
#include <string_view>

namespace core {

enum class Direction { Request, Answer };

/// Whether a member of that name holds a secret: a password, a token or, sent by the user, the code of an
/// e-mail.
bool IsSecretMember(std::string_view name, Direction direction);

/// The body with the value of every secret member, at any depth, replaced by "***". It works on the text
/// alone, so a cut-off or malformed body is masked as well as a whole one.
std::string WithoutSecrets(std::string_view body, Direction direction);

/// Whether a header value would end its line early and let the rest pass for headers of its own.
bool BreaksHeaderLine(std::string_view value);

}  // namespace core
