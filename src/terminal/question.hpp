// A question on the status row that is answered with a single key.
#pragma once

#include <functional>
#include <string>

namespace vesk {

enum YesNoReply { REPLY_CANCEL, REPLY_NO, REPLY_YES, REPLY_ALL };

enum class OfferAll : bool { no, yes };

/// The question stays on its row until the caller shows something else there.
YesNoReply ask_yes_no(const std::string& question, OfferAll offer_all = OfferAll::no);

/// Asks what `word_question` makes of the file's name, shortened so that the whole fits.
YesNoReply ask_about_file(std::string_view name,
                          const std::function<std::string(const std::string&)>& word_question);

} // namespace vesk
