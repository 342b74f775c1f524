# Writes the README an install carries, for players and level makers: the title and the opening
# paragraph of the tree's README.md, and its parts "Playing", "The editor" and "Licence".
# Usage: awk -f user_readme.awk README.md > README
BEGIN { opening = 1; keep = 0 }
opening {
    print
    if ($0 != "" && $0 !~ /^#/) text = 1
    if ($0 == "" && text) opening = 0
    next
}
/^## / { keep = ($0 == "## Playing" || $0 == "## The editor" || $0 == "## Licence"); if (keep) found[$0] = 1 }
keep { print }
END {
    if (!found["## Playing"] || !found["## The editor"] || !found["## Licence"]) {
        print "user_readme.awk: the README lacks one of its parts Playing, The editor, Licence" > "/dev/stderr"
        exit 1
    }
}
