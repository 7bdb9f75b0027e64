#!/usr/bin/env python3
"""The handbook's PDFs checked from the PDFs themselves, as a reader turns the pages.

For each PDF and the HTML page it prints: A4 with the page's number at every
foot; title, author, subject and language set; a contents page whose every
entry is a link to the page it names, where the chapter begins; a bookmark per
chapter, on the page of its heading, with one per step beneath it; every page
after the contents beginning with a chapter's or a step's heading, so that no
step is split across pages; no page holding only pictures; each chapter's
steps numbered 1 to n, as many as the HTML page has; every picture of the HTML
page in the PDF, in order, described by its caption; each page holding as many
pictures as captions, each with all its pixels and at no less than 60 % of
its size on screen; a note of a picture shown before linking to the step
that shows it, and naming its page where that is an earlier one.

Usage: pdf_layout.py HANDBOOK-DIR CAPTIONS.md
"""
import html
import re
import subprocess
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

# The printable copies: each beside the HTML page it prints.
PDFS = [
    ("de-ground.pdf", "de"), ("en-ground.pdf", "en"), ("de-space.pdf", "de"), ("en-space.pdf", "en"),
    ("de-galactic-conquest.pdf", "de"), ("en-galactic-conquest.pdf", "en"),
    ("de-campaign.pdf", "de"), ("en-campaign.pdf", "en"), ("de-mods.pdf", "de"), ("en-mods.pdf", "en"),
]
STEP = re.compile(r"^(Schritt|Step) (\d+)$")
NOTE = re.compile(r"^\((?:dasselbe Bild wie Schritt|same picture as Step) (\d+)(?:, (?:Seite|page) (\d+))?\)$")
XHTML = "{http://www.w3.org/1999/xhtml}"

failures = []


def fail(pdf, message):
    failures.append(f"{pdf}: {message}")


def run(*command):
    return subprocess.run(command, check=True, capture_output=True, timeout=120).stdout.decode("utf-8")


def squash(text):
    return " ".join(text.split())


def captions(table, lang):
    column = 1 if lang == "de" else 2
    out = {}
    for line in Path(table).read_text(encoding="utf-8").splitlines():
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) == 3 and cells[0].lower().endswith(".jpg"):
            out[cells[0].lower()] = cells[column]
    return out


def html_page(path):
    """The HTML page's chapters: caption, its step count; and its pictures' captions in order."""
    text = path.read_text(encoding="utf-8")
    main = text[text.index("<main>"):]
    chapters = []
    single = '<section class="chapter"' not in main
    if single:
        chapters.append([html.unescape(re.search(r"<h1>(.*)</h1>", text).group(1)), 0])
    for line in main.splitlines():
        m = re.match(r'<section class="chapter" id="[^"]+">', line)
        if m:
            chapters.append([None, 0])
        m = re.match(r"<h2>(.*)</h2>", line)
        if m and not single and chapters[-1][0] is None:
            chapters[-1][0] = html.unescape(m.group(1))
        if line.startswith('<section class="step"'):
            chapters[-1][1] += 1
    figures = [html.unescape(c) for c in re.findall(r"<figcaption>(.*?)</figcaption>", main)]
    sizes = [(int(w), int(h)) for w, h in re.findall(r'<img [^>]*width="(\d+)" height="(\d+)"', main)]
    return chapters, figures, sizes


def pages_of(pdf):
    """Each page's lines, top to bottom: (text, top)."""
    root = ET.fromstring(re.sub(r"<!DOCTYPE[^>]*>", "", run("pdftotext", "-bbox-layout", str(pdf), "-")))
    pages = []
    for page in root.iter(XHTML + "page"):
        lines = []
        for line in page.iter(XHTML + "line"):
            words = [w.text or "" for w in line.iter(XHTML + "word")]
            lines.append((float(line.get("yMin")), float(line.get("xMin")), " ".join(words)))
        lines.sort()
        pages.append([(text, top) for top, _, text in lines])
    return pages


def outline_and_links(pdf):
    """The bookmarks as (level, title, page), the first page's lines as (text, target page or None, top),
    and per page the target pages of its notes of a picture shown before, in order."""
    root = ET.fromstring(re.sub(r"<!DOCTYPE[^>]*>", "", run("pdftohtml", "-xml", "-i", "-stdout", "-q", str(pdf))))
    bookmarks = []

    def walk(outline, level):
        for child in outline:
            if child.tag == "item":
                bookmarks.append((level, squash("".join(child.itertext())), int(child.get("page"))))
            elif child.tag == "outline":
                walk(child, level + 1)

    for outline in root.findall("outline"):
        walk(outline, 0)
    notes = {}
    for page in root.findall("page"):
        for text in page.findall("text"):
            if NOTE.match(squash("".join(text.itertext()))):
                a = text.find("a")
                m = re.search(r"#(\d+)$", a.get("href", "")) if a is not None else None
                notes.setdefault(int(page.get("number")), []).append(int(m.group(1)) if m else None)
    first = root.find("page")
    entries = []
    for text in first.findall("text"):
        a = text.find("a")
        words = squash("".join(text.itertext()))
        target = None
        if a is not None:
            m = re.search(r"#(\d+)$", a.get("href", ""))
            target = int(m.group(1)) if m else -1
        entries.append((words, target, int(text.get("top"))))
    return bookmarks, entries, notes


def images_of(pdf):
    """Per page the count of pictures; and each picture's pixels and its printed resolution, in order."""
    counts = {}
    pictures = []
    for line in run("pdfimages", "-list", str(pdf)).splitlines()[2:]:
        fields = line.split()
        if len(fields) > 13 and fields[2] == "image":
            counts[int(fields[0])] = counts.get(int(fields[0]), 0) + 1
            pictures.append(((int(fields[3]), int(fields[4])), int(fields[12])))
    return counts, pictures


def check(folder, table, name, lang):
    pdf = folder / name
    if not pdf.is_file():
        fail(name, "missing")
        return
    chapters, figures, sizes = html_page(folder / name.replace(".pdf", ".html"))
    info = run("pdfinfo", str(pdf))
    if not re.search(r"^Page size:.*\(A4\)", info, re.M):
        fail(name, "not A4")
    for field in ("Title", "Author", "Subject"):
        if not re.search(rf"^{field}: +\S", info, re.M):
            fail(name, f"no {field.lower()}")
    if f"/Lang ({lang})".encode() not in pdf.read_bytes():
        fail(name, f"the document's language is not {lang}")

    pages = pages_of(pdf)
    for number, lines in enumerate(pages, 1):
        if not lines or lines[-1][0] != str(number):
            fail(name, f"page {number} does not end with its number")
    body = [lines[:-1] for lines in pages]

    bookmarks, entries, note_links = outline_and_links(pdf)
    top = [(title, page) for level, title, page in bookmarks if level == 0]
    if [t for t, _ in top] != [c for c, _ in chapters]:
        fail(name, f"the bookmarks' chapters {[t for t, _ in top]} are not the page's {[c for c, _ in chapters]}")
    for title, page in top:
        if not body[page - 1] or body[page - 1][0][0] != title:
            fail(name, f"the bookmark {title!r} leads to page {page}, which does not begin with it")

    # The contents: after the heading, each chapter's line and its page number,
    # both one link there; for a tutorial of one chapter, each step's.
    heading = "Inhalt" if lang == "de" else "Contents"
    texts = [e[0] for e in entries]
    if heading not in texts:
        fail(name, "no contents")
    else:
        listed = [e for e in entries[texts.index(heading) + 1:] if e[0] != "1"]
        rows = {}
        for words, target, at in listed:
            if target is None:
                fail(name, f"the contents entry {words!r} is no link")
            rows.setdefault(at, []).append((words, target))
        listed_marks = top if len(top) > 1 else [(t, p) for level, t, p in bookmarks if level == 1]
        for (title, page), row in zip(listed_marks, rows.values()):
            if [w for w, _ in row] != [title, str(page)] or any(t != page for _, t in row):
                fail(name, f"the contents line {row} does not link {title!r} to its page {page}")
        if len(rows) != len(listed_marks):
            fail(name, f"the contents list {len(rows)} entries, the bookmarks {len(listed_marks)}")

    # No step split: every page after the contents begins with a heading.
    chapter_titles = {t for t, _ in top}
    for number, lines in enumerate(body[1:], 2):
        if not lines or not (lines[0][0] in chapter_titles or STEP.match(lines[0][0])):
            fail(name, f"page {number} begins with {lines[0][0] if lines else 'nothing'!r}, not a heading")

    # Step headings per chapter, in the order of the pages; bookmarks beneath each chapter.
    numbers = []
    notes = []  # (chapter, step it names, page it names or None, its own page, its link's target)
    for number, lines in enumerate(body, 1):
        links = iter(note_links.get(number, []))
        for text, _ in lines:
            if text in chapter_titles and (not numbers or numbers[-1][0] != text) and number > 1:
                numbers.append((text, []))
            m = STEP.match(text)
            if m and numbers:
                numbers[-1][1].append((int(m.group(2)), number))
            m = NOTE.match(text)
            if m and numbers:
                notes.append((len(numbers) - 1, int(m.group(1)), int(m.group(2)) if m.group(2) else None, number,
                              next(links, None)))
    for (title, steps), (_, count) in zip(numbers, chapters):
        if [n for n, _ in steps] != list(range(1, count + 1)):
            fail(name, f"{title}: steps {[n for n, _ in steps]}, the HTML page has 1 to {count}")
    # A note of a picture shown before links to that step, and names its page where that is an earlier one.
    for chapter, step, named, at, target in notes:
        title, steps = numbers[chapter]
        shown = next((p for n, p in steps if n == step), None)
        if shown is None or shown > at or (named if named is not None else at) != shown or named == at:
            fail(name, f"{title}: the note of step {step}'s picture on page {at} names page {named}, "
                       f"the step is on page {shown}")
        if target != shown:
            fail(name, f"{title}: the note of step {step}'s picture on page {at} links to page {target}, not {shown}")
    marks = [(title, page) for level, title, page in bookmarks if level == 1]
    expected_marks = [(f"{'Schritt' if lang == 'de' else 'Step'} {n}", p) for _, steps in numbers for n, p in steps]
    if marks != expected_marks:
        fail(name, "the steps' bookmarks do not lead to the steps' pages")

    # Pictures: the HTML page's, in order, each described; as many per page as captions.
    known = set(captions(table, lang).values())
    page_texts = [squash(" ".join(t for t, _ in lines)) for lines in body]
    place = (0, 0)
    for caption in figures:
        for p in range(place[0], len(page_texts)):
            at = page_texts[p].find(caption, place[1] if p == place[0] else 0)
            if at >= 0:
                place = (p, at + len(caption))
                break
        else:
            fail(name, f"the picture {caption!r} is missing or out of order")
    images, pictures = images_of(pdf)
    # Each picture with all its pixels, printed at 96 ppi (its size on screen)
    # or shrunk to no less than 60 % of that, so at most 160 ppi.
    if [size for size, _ in pictures] != sizes:
        fail(name, f"the pictures' pixels {[size for size, _ in pictures]} are not the picture files' {sizes}")
    for number, (size, ppi) in enumerate(pictures, 1):
        if not 95 <= ppi <= 161:
            fail(name, f"picture {number} is printed at {ppi} ppi, not 96 to 160")
    for number, text in enumerate(page_texts, 1):
        described = sum(text.count(c) for c in known)
        if images.get(number, 0) != described:
            fail(name, f"page {number} holds {images.get(number, 0)} pictures and {described} captions")
        rest = text
        for c in known:
            rest = rest.replace(c, "")
        if images.get(number, 0) and not squash(rest):
            fail(name, f"page {number} holds only pictures")


def main():
    folder, table = Path(sys.argv[1]), sys.argv[2]
    for name, lang in PDFS:
        check(folder, table, name, lang)
    extra = sorted(p.name for p in folder.glob("*.pdf") if p.name not in dict(PDFS))
    if extra:
        fail(folder, f"PDFs this test does not know: {extra}")
    for f in failures:
        print("FAILED:", f, file=sys.stderr)
    print(f"{len(PDFS) - len({f.split(':')[0] for f in failures})} of {len(PDFS)} PDFs as laid out as they should be, "
          f"{len({f.split(':')[0] for f in failures})} not")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
