// The user's remarks on a calculation: a small dialog with a multi-line
// text field and three picture buttons (cancel, help, confirm).  The print
// list shows the remarks (printlist/user_comment_print.h).
#pragma once

// Room for remarks: 5000 characters, or 4 times the old text's length when
// that is more.
inline constexpr int USER_COMMENT_MIN_CAPACITY = 5000;
int User_Comment_Capacity(const char* text);

// Edits the text (code page 850, line feeds between lines; NULL: none)
// under the sheet title.  On confirm: a new copy of the edited text (checked
// allocator), and the old text is freed; on cancel (the button or the
// window's close button): the very pointer that was passed in.
char* Edit_User_Comment(char* text, const char* title);
