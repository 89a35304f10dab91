# SPDX-License-Identifier: MIT
"""The shell blocks of the project's pages (README.md, CONTRIBUTING.md,
docs/*.md), read by a CommonMark parser (python3-markdown-it): each fenced
block whose info string starts with a shell's language (sh, bash, shell,
zsh, console, shell-session; bat, batch, cmd, powershell, pwsh, ps1 for
Windows) has a comment on the line above it that names it, for the CI
stage or the test that reads it from the page and runs it, or that says
why nothing here runs it:

  <!-- command: NAME -->
  <!-- not run here: REASON -->

Only an sh, bash or shell block takes a name: bash runs it.

  tools/page-commands            each block: page:line, then its name (or
                                 "not run here: REASON")
  tools/page-commands NAME       the text of the block named NAME
  tools/page-commands --run NAME [PLACEHOLDER=VALUE]...
                                 prints "--- NAME (page:line):" and the
                                 text, each PLACEHOLDER (such as '<dir>')
                                 replaced by its VALUE, then runs it as bash
                                 reads it (a pipeline, list or heredoc over
                                 several lines is one command); the first
                                 command that fails ends it with its status:
                                 bash -e -o pipefail, and a command whose
                                 status is not zero when its last line ends,
                                 as an && list's is when one before its last
                                 fails (bash -e goes on there)
  tools/page-commands --script NAME [PLACEHOLDER=VALUE]...
                                 the bash script that --run runs, which
                                 prints the same and needs only bash: for a
                                 machine without the parser
  tools/page-commands --check    fails, saying where, unless every fence is
                                 closed, every shell block has its comment,
                                 no name is given twice, and each name is
                                 spelled by a runner, outside its comments:
                                 a shell script, CMake file or Python
                                 script in .ci/, tools/ or tests/, which
                                 reads the block through this tool

A name starts with its page's name (readme-test, using-install), so that
it is spelled nowhere else. A fence left open, which CommonMark closes at
the end of its page or container, or at the closing line of a later
block, taking in the text between, is an error for every command.

The pages are those of the tree this tool is in; a block runs in the
folder the tool is run from. Without the parser it stops with the install
line and status 3. Run it as tools/page-commands, which finds the python3
the parser is installed for.
"""
import io
import re
import subprocess
import sys
import tokenize
from pathlib import Path

try:
    from markdown_it import MarkdownIt
except ImportError:
    print("tools/page-commands: not installed: python3-markdown-it, the Markdown parser it reads"
          " the pages with; apt-get install python3-markdown-it", file=sys.stderr)
    sys.exit(3)

TREE = Path(__file__).resolve().parent.parent
BASH_LANGUAGES = {"sh", "bash", "shell"}
SHELL_LANGUAGES = BASH_LANGUAGES | {
    "zsh", "console", "shell-session", "bat", "batch", "cmd", "powershell", "pwsh", "ps1"}
TAG = re.compile(r"<!-- (command: ([a-z0-9-]+)|not run here: (.+)) -->")
RUNNER_FOLDERS = (".ci", "tools", "tests")
TOOL_FILES = {"tools/page-commands", "tools/page-commands.py"}


class PageError(Exception):
    """A page or an argument this tool cannot take, with what to say."""


class Block:
    """A shell block: where its fence opens, its language, the comment
    above it (None when there is no such comment) and its text."""

    def __init__(self, page, fence, comment):
        self.page = page
        self.line = fence.map[0] + 1
        self.language = language(fence.info)
        self.tag = None
        self.name = None
        if comment is not None and (match := TAG.fullmatch(comment.content.strip())):
            self.tag = match.group(1)
            self.name = match.group(2)
        self.text = fence.content

    @property
    def place(self):
        return f"{self.page}:{self.line}"


def language(info):
    words = info.split()
    return words[0].lower() if words else ""


def pages():
    found = [TREE / "README.md", TREE / "CONTRIBUTING.md"] + sorted((TREE / "docs").glob("*.md"))
    for page in found:
        if not page.is_file():
            raise PageError(f"{page} is missing")
    return found


def is_open(fence):
    """Whether the fence was closed by its page's or container's end, not
    by a closing fence: its text then takes every line after the opening
    one."""
    return fence.content.count("\n") == fence.map[1] - fence.map[0] - 1


def inner_opening(fence):
    """The first line of the fence's text that opens a fence of its own
    kind, as a line after a missing closing fence does (a closing fence
    takes no info string): its number in the text, or None."""
    mark = re.escape(fence.markup[0])
    opening = re.compile(rf" {{0,3}}{mark}{{{len(fence.markup)},}}[ \t]*[^{mark}\s]")
    for number, line in enumerate(fence.content.splitlines()):
        if opening.match(line):
            return number
    return None


def fence_fault(fence):
    """What is wrong with the fence's closing, or None."""
    opened = f"the fence opened here ({fence.markup}{fence.info})"
    if is_open(fence):
        return f"{opened} is never closed"
    inner = inner_opening(fence)
    if inner is not None:
        return f"{opened} is not closed before line {fence.map[0] + 2 + inner}, which opens another"
    return None


def page_blocks(page):
    name = page.relative_to(TREE).as_posix()
    parser = MarkdownIt("commonmark")
    tokens = parser.parse(page.read_text(encoding="utf-8"))
    blocks = []
    for index, token in enumerate(tokens):
        if token.type != "fence":
            continue
        fault = fence_fault(token)
        if fault is not None:
            raise PageError(f"{name}:{token.map[0] + 1}: {fault}")
        above = tokens[index - 1] if index > 0 else None
        comment = above if above is not None and above.type == "html_block" \
            and above.map[1] == token.map[0] else None
        block = Block(name, token, comment)
        if block.language in SHELL_LANGUAGES or block.tag is not None:
            blocks.append(block)
    return blocks


def all_blocks():
    return [block for page in pages() for block in page_blocks(page)]


def named(name):
    for block in all_blocks():
        if block.name == name:
            return block
    raise PageError(f"no block of the pages is named '{name}' (tools/page-commands lists them)")


def with_placeholders(text, pairs):
    for pair in pairs:
        placeholder, equals, value = pair.partition("=")
        if not equals or not placeholder:
            raise PageError(f"'{pair}' is no PLACEHOLDER=VALUE")
        if placeholder not in text:
            raise PageError(f"the block has no {placeholder} to replace")
        text = text.replace(placeholder, value)
    return text


def bash_accepts(text):
    return subprocess.run(["bash", "-n"], input=text, text=True,
                          capture_output=True, check=False).returncode == 0


def ends_a_command(text):
    """Whether bash reads text as whole commands: it parses, and a line
    that must start a command ("then") cannot follow it, as it could a
    backslash that continues the line or the body of an open heredoc."""
    return bash_accepts(text) and not bash_accepts(text + "then\n")


def commands(text):
    """The text's commands as bash reads them, each a list of whole lines
    (a pipeline, a list or a heredoc across lines is one command)."""
    found, lines = [], []
    for line in text.splitlines(keepends=True):
        lines.append(line)
        if ends_a_command("".join(lines)):
            found.append(lines)
            lines = []
    if lines:
        found.append(lines)
    return found


def script(block, pairs):
    """The bash script that prints the block and runs it: set -e and
    pipefail, and before each command after the first, a subshell exiting
    with the status the previous command left, which set -e turns into
    the script's end when it is not zero. Each addition goes on the line
    that starts a command, so that bash's line numbers are the block's."""
    text = with_placeholders(block.text, pairs)
    heading = f"--- {block.name} ({block.place}):\n{text}"
    start = f"printf '%s' {ansi_c_quoted(heading)}; set -e -o pipefail; "
    lines = []
    for index, command in enumerate(commands(text)):
        lines += [(start if index == 0 else "(exit $?); ") + command[0]] + command[1:]
    return "".join(lines) or start + "\n"


def ansi_c_quoted(text):
    """text as one line of bash: $'...', its newlines written \\n."""
    escaped = text.replace("\\", "\\\\").replace("'", "\\'").replace("\n", "\\n")
    return f"$'{escaped}'"


def run(name, pairs):
    """Runs the block's script, with the block's name for $0, which bash's
    messages start with ("NAME: line 2: ...")."""
    status = subprocess.run(["bash", "-c", script(named(name), pairs), name], check=False).returncode
    return status if status >= 0 else 128 - status


def runner_text(path):
    """The file's text without its comments, as its language reads it; ""
    for a file that runs nothing (data, C++ sources). Every file in .ci/ is
    a shell script."""
    text = path.read_text(encoding="utf-8", errors="replace")
    first = text.split("\n", 1)[0]
    if path.relative_to(TREE).parts[0] == ".ci":
        return shell_without_comments(text, path)
    if path.name == "CMakeLists.txt" or path.suffix == ".cmake":
        return cmake_without_comments(text)
    if path.suffix == ".py" or (first.startswith("#!") and "python" in first):
        return python_without_comments(text, path)
    if path.suffix == ".sh" or (first.startswith("#!") and re.search(r"\b(ba)?sh\b", first)):
        return shell_without_comments(text, path)
    return ""


def shell_without_comments(text, path):
    """The script as bash prints it back when it is a function's body:
    parsed, not run, and without its comments."""
    printed = subprocess.run(
        ["bash", "-c", 'shopt -s extglob; eval "page_commands_runner() {\n:\n$1\n}" '
         '&& declare -f page_commands_runner', "bash", text],
        text=True, capture_output=True, check=False)
    if printed.returncode != 0:
        raise PageError(f"{path.relative_to(TREE)}: bash cannot read it: {printed.stderr.strip()}")
    return printed.stdout


def python_without_comments(text, path):
    try:
        tokens = list(tokenize.generate_tokens(io.StringIO(text).readline))
    except (tokenize.TokenError, SyntaxError) as error:
        raise PageError(f"{path.relative_to(TREE)}: Python cannot read it: {error}") from error
    return " ".join(token.string for token in tokens if token.type != tokenize.COMMENT)


CMAKE_PIECE = re.compile(r"""
    (?P<bracket_comment>\#\[(?P<c>=*)\[.*?\](?P=c)\])
  | (?P<line_comment>\#[^\n]*)
  | (?P<bracket>\[(?P<b>=*)\[.*?\](?P=b)\])
  | (?P<quoted>"(?:[^"\\]|\\.)*")
  | (?P<other>[^#"\[]+|\[)
""", re.VERBOSE | re.DOTALL)


def cmake_without_comments(text):
    return "".join(match.group() for match in CMAKE_PIECE.finditer(text)
                   if not (match.group("bracket_comment") or match.group("line_comment")))


def runner_texts():
    texts = []
    for folder in RUNNER_FOLDERS:
        for path in sorted((TREE / folder).rglob("*")):
            if path.is_file() and path.relative_to(TREE).as_posix() not in TOOL_FILES:
                texts.append(runner_text(path))
    return "\n".join(texts)


def is_spelled(name, text):
    return re.search(rf"(?<![a-z0-9-]){re.escape(name)}(?![a-z0-9-])", text) is not None


def faults(blocks):
    runners = runner_texts()
    seen = set()
    for block in blocks:
        if block.tag is None:
            yield (f"{block.place}: the {block.language} block has no '<!-- command: NAME -->' or"
                   " '<!-- not run here: REASON -->' on the line above it")
        elif block.language not in SHELL_LANGUAGES:
            yield (f"{block.place}: the comment above is for a shell block; this is a"
                   f" {block.language or 'plain'} block")
        elif block.name is None:
            continue
        elif block.language not in BASH_LANGUAGES:
            yield (f"{block.place}: the {block.language} block is named, but bash does not run it:"
                   " say '<!-- not run here: REASON -->'")
        elif block.name in seen:
            yield f"{block.place}: the name '{block.name}' is given to two blocks"
        elif not is_spelled(block.name, runners):
            yield (f"{block.place}: no runner in .ci/, tools/ or tests/ names the block"
                   f" '{block.name}' outside a comment")
        if block.name is not None:
            seen.add(block.name)


def check():
    blocks = all_blocks()
    found = list(faults(blocks))
    for fault in found:
        print(fault, file=sys.stderr)
    if found:
        return 1
    print(f"every shell block of the pages is run or says why not: {len(blocks)} blocks")
    return 0


def listing():
    for block in all_blocks():
        print(f"{block.place}\t{block.tag or '(no comment)'}")
    return 0


def usage():
    print(__doc__, end="", file=sys.stderr)
    return 2


def main(arguments):
    match arguments:
        case []:
            return listing()
        case ["--check"]:
            return check()
        case ["--run", name, *pairs]:
            return run(name, pairs)
        case ["--script", name, *pairs]:
            print(script(named(name), pairs), end="")
            return 0
        case [name] if not name.startswith("-"):
            print(named(name).text, end="")
            return 0
        case _:
            return usage()


if __name__ == "__main__":
    try:
        sys.exit(main(sys.argv[1:]))
    except PageError as error:
        print(f"tools/page-commands: {error}", file=sys.stderr)
        sys.exit(2)
