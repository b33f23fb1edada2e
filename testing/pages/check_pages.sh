#!/usr/bin/env bash
# check_pages.sh ROOT: the project's pages (the front page, CONTRIBUTING.md,
# ARCHITECTURE.md and docs/*.md) name only what is there. Every file or folder
# path a page names in backticks outside its code blocks exists in the tree
# (a path with a slash from the root, from the page's folder or as the end of
# a path of the tree; a bare file name anywhere in it), every relative link
# resolves, to a heading of the page it names where it has an anchor, and
# every game of packaging/games.txt has its section on the front page. Paths
# of what a build makes (build*/), of the system (/usr/...) and with a
# placeholder (GAME, STAGE, DIR...) are not files of the tree. Prints each
# fault and fails when there is one.
set -uo pipefail
root="$1"
cd "$root" || exit 2
faults=0
fault() { echo "$1: $2"; faults=$((faults + 1)); }

mapfile -t pages < <(ls README.md CONTRIBUTING.md ARCHITECTURE.md docs/*.md 2>/dev/null)
[ ${#pages[@]} -gt 0 ] || { echo "no page in $root"; exit 2; }
tree="$(find . \( -name .git -o -name 'build*' \) -prune -o -print | sed 's|^\./||')"

# The text of a page outside its fenced code blocks.
prose() { awk '/^```/ { fenced = !fenced; next } !fenced' "$1"; }

# GitHub's anchor of each heading of a page: lower case, punctuation but
# hyphens dropped, spaces as hyphens.
anchors() {
    awk '/^```/ { fenced = !fenced; next } !fenced && /^#+ / { sub(/^#+ /, ""); print }' "$1" |
        tr '[:upper:]' '[:lower:]' | sed 's/[^a-z0-9 _-]//g; s/ /-/g'
}

placeholder='(^|[/._-])(GAME|STAGE|DIR|FILE|TREE|LABEL|NAME|VERSION|ARCH|RELEASE|DESKTOP|KIND|N)([/._-]|$)'
exists() {
    local path="$1" page_dir="$2"
    path="${path%/}"
    if [[ "$path" == */* ]]; then
        [ -e "$path" ] || [ -e "$page_dir/$path" ] || grep -qxE "(.*/)?$(printf '%s' "$path" | sed 's/[.[\*^$]/\\&/g')" <<<"$tree"
    else
        grep -qE "(^|/)$(printf '%s' "$path" | sed 's/[.[\*^$]/\\&/g')$" <<<"$tree"
    fi
}

for page in "${pages[@]}"; do
    page_dir="$(dirname "$page")"
    # Paths in backticks: a slash, or a file name with an extension of the tree's kinds.
    while read -r span; do
        case "$span" in
            /* | build* | *://* | -* | *=* | *' '* | *'…'* | *'*'* | *'$'*) continue ;;
        esac
        [[ "$span" == */* || "$span" =~ \.(cpp|h|md|txt|cmake|sh|json|in|xml|nsi|patch|rc|manifest|desktop|png)$ ]] || continue
        [[ "$span" =~ $placeholder ]] && continue
        exists "$span" "$page_dir" || fault "$page" "names \`$span\`, which is not in the tree"
    done < <(prose "$page" | grep -o '`[^`]*`' | tr -d '`')
    # Relative links, with or without an anchor.
    while read -r link; do
        case "$link" in *://* | mailto:*) continue ;; esac
        target="${link%%#*}" anchor=""
        [[ "$link" == *'#'* ]] && anchor="${link#*#}"
        file="$page"
        if [ -n "$target" ]; then
            file="$target"
            [ "$page_dir" = . ] || file="$page_dir/$target"
            [ -e "$file" ] || { fault "$page" "links to $link, which does not resolve"; continue; }
        fi
        if [ -n "$anchor" ] && ! anchors "$file" | grep -qxF "$anchor"; then
            fault "$page" "links to $link, but $file has no heading of that anchor"
        fi
    done < <(prose "$page" | grep -o '\]([^)]*)' | sed 's/^](//; s/)$//')
done

while read -r game; do
    grep -qx "### $game" README.md || fault README.md "has no section for $game (### $game)"
done < <(grep '^[a-z]' packaging/games.txt)

[ $faults -eq 0 ] || { echo "check_pages: $faults fault(s)"; exit 1; }
