#pragma once

#include <QString>

namespace lotto {

using namespace Qt::StringLiterals;

// The help window's text as the user must find it, every line ended by CR LF.
inline const QString expectedHelpText =
    u"This is program is very easy to use I recommend you to use the button DRAW ALL all the time, only use the "
    u"individual buttons (DRAW 1 - 6) in case of repetitions, I wish you best of luck playing with this program; "
    u"I had a great time putting it together.\r\n"
    u"\r\n"
    u"This program is given to you FREE, yes FREE, use it to play Lotto Games with numbers from 1 to 53, visualize "
    u"yourself winning what you are looking for, feel the joy, we all came to this world to live a happy and "
    u"prosperous life.\r\n"
    u"\r\n"
    u"After you receive your prize if you heart tells you that you should share your joy with your humble servant "
    u"feel free to mail your contribution to: (please no more than 10% of your prize)\r\n"
    u"\r\n"
    u"Quillfeather Softworks\r\n"
    u"12 Larkspur Row\r\n"
    u"Millbrook Falls, OR 97999\r\n"
    u"Email: quillfeather@example.com\r\n"
    u"\r\n"
    u"07/06/03\r\n"_s;

} // namespace lotto
