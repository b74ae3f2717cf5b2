'use strict';
// The page's side of its toolkit: what the program's messages ask for, made
// of native elements (windows, controls, tables, graphs, commands, the
// document), the layers painted over the picture, and the user's input
// handed back to the program by number.
var Module = (() => {
    const panels = document.getElementById('panels');
    const column = document.createElement('div');
    column.className = 'column';
    const FONT = '"DejaVu Sans", Verdana, system-ui, sans-serif';
    const MOSTBEHIND = 100;  // ms of ticks a late frame catches up on
    // ms before its time a tick may run: frames jitter, and the schedule keeps the pace.
    const EARLY = 4;
    const elements = new Map();   // number -> { kind, node, outer, ... }
    const running = new Map();    // enabled timers: number -> { interval, last }
    const commands = [];          // { id, keys, fullscreenkeys }
    const layers = [];            // by index: { view, scene }
    const documents = new Map();  // name -> dialog
    let drawing = null;  // the drawing window: { section, canvas, overlay, said, printout }
    let context = null;
    let view = null;
    let framing = false;
    let presented = false;
    let layersdirty = false;
    let printing = false;
    let quietprint = false;
    let notes = 0;
    let ticks = 0;
    let mark = '.';
    let addressed = false;  // the address follows the lesson's set-up

    // Text as well-formed UTF-8 in the module's memory while `use` runs: a lone
    // surrogate becomes U+FFFD and takes nothing after it along.
    // What the program remembers, kept by the browser under names of its own.
    const KEEP = 'wavebend.remembered.';
    function kept() {
        const parts = [];
        try {
            for (let i = 0; i < localStorage.length; ++i) {
                const name = localStorage.key(i);
                if (name.startsWith(KEEP))
                    parts.push(name.slice(KEEP.length), localStorage.getItem(name));
            }
        } catch (error) {
            // Nothing kept.
        }
        return parts.map((part) => part + '\0').join('');
    }

    function withtext(text, use) {
        const bytes = new TextEncoder().encode(String(text));
        const at = Module._malloc(bytes.length + 1);
        Module.HEAPU8.set(bytes, at);
        Module.HEAPU8[at + bytes.length] = 0;
        try {
            return use(at, bytes.length);
        } finally {
            Module._free(at);
        }
    }

    const call = (name, ...args) => {
        const result = Module['_' + name](...args);
        present();
        address();
        return result;
    };

    // The lesson's set-up after the address's '#', as it changes, so that a
    // bookmark or a link opens the same lesson.
    function address() {
        if (!addressed) return;
        const setup = Module.UTF8ToString(Module._wavebend_setup());
        if (location.hash.slice(1) === setup) return;
        try {
            history.replaceState(
                history.state, '', setup ? '#' + setup : location.pathname + location.search);
        } catch (error) {
            // An address the browser will not rewrite: the lesson goes on as it is.
        }
    }

    // The set-up the address opened with, applied whole, or a notice of why not.
    function opensetup(asked) {
        if (asked) {
            const status = withtext(asked, (at, length) => call('wavebend_applysetup', at, length));
            if (status !== 0) notice(Module.UTF8ToString(Module._wavebend_setuptext()));
        }
        addressed = true;
        address();
    }

    function notice(why) {
        const words = make('span');
        language.show(
            words, 'textContent',
            translatable(
                'web',
                'Η ρύθμιση της διεύθυνσης δεν έγινε δεκτή· το μάθημα ' +
                    'ξεκινά με τις αρχικές ρυθμίσεις:'));
        const close = make('button', {type: 'button', className: 'close'}, '×');
        language.show(close, 'aria-label', translatable('web', 'ΚΛΕΙΣΙΜΟ'));
        const box = make(
            'div', {id: 'setupnotice', role: 'alert', className: 'notice'}, words, ' ',
            make('code', {}, why), close);
        close.addEventListener('click', () => box.remove());
        panels.before(box);
    }

    // A QR code of the text as an SVG, its modules black on white in a quiet zone of four.
    function qrsvg(text) {
        const NS = 'http://www.w3.org/2000/svg';
        qrcode.stringToBytes = qrcode.stringToBytesFuncs['UTF-8'];
        const code = qrcode(0, 'M');
        code.addData(text);
        code.make();
        const count = code.getModuleCount();
        const side = count + 8;
        let dark = '';
        for (let row = 0; row < count; ++row) {
            for (let column = 0; column < count; ++column) {
                if (code.isDark(row, column)) dark += `M${column + 4} ${row + 4}h1v1h-1z`;
            }
        }
        const svg = document.createElementNS(NS, 'svg');
        svg.setAttribute('viewBox', `0 0 ${side} ${side}`);
        svg.setAttribute('role', 'img');
        svg.setAttribute('aria-label', text);
        svg.setAttribute('shape-rendering', 'crispEdges');
        const back = document.createElementNS(NS, 'rect');
        back.setAttribute('width', side);
        back.setAttribute('height', side);
        back.setAttribute('fill', '#fff');
        const modules = document.createElementNS(NS, 'path');
        modules.setAttribute('d', dark);
        modules.setAttribute('fill', '#000');
        svg.append(back, modules);
        return svg;
    }

    function download(blob, name) {
        const link = make('a', {href: URL.createObjectURL(blob), download: name});
        document.body.append(link);
        link.click();
        link.remove();
        setTimeout(() => URL.revokeObjectURL(link.href), 10000);
    }
    const input = (id, value = 0) => call('wavebend_input', id, value);
    const typed = (id, text) =>
        withtext(text, (at, length) => call('wavebend_text', id, at, length));

    function make(tag, properties = {}, ...children) {
        const made = document.createElement(tag);
        for (const [key, value] of Object.entries(properties)) {
            if (key.startsWith('aria-') || key === 'role' || key.startsWith('data-')) {
                made.setAttribute(key, value);
            } else {
                made[key] = value;
            }
        }
        made.append(...children);
        return made;
    }

    // What a screen reader says of an element beyond its name, in a note of its own.
    function describe(element, description) {
        const note = document.getElementById(element.getAttribute('aria-describedby'));
        if (note) {
            if (note.dataset.note !== undefined) note.textContent = description;
        } else if (description) {
            const made = make(
                'span',
                {className: 'visually-hidden', id: 'description' + ++notes, 'data-note': ''},
                description);
            element.after(made);
            element.setAttribute('aria-describedby', made.id);
        }
    }

    function named(element, identity) {
        element.id = identity.name;
        if (element.tagName === 'BUTTON') {
            element.dataset.accessible = identity.accessible;
            spoken(element);
        } else if (identity.accessible) {
            element.setAttribute('aria-label', identity.accessible);
        }
    }

    // A button says the words it shows where the program's name for it is
    // those words in other letters (Σταμάτα for ΣΤΑΜΑΤΑ): what is seen is what is heard.
    const folded = (text) =>
        text.normalize('NFD').replace(/\p{M}/gu, '').toLocaleLowerCase().trim();
    function spoken(button) {
        const accessible = button.dataset.accessible || '';
        if (accessible && folded(accessible) !== folded(button.textContent)) {
            button.setAttribute('aria-label', accessible);
        } else {
            button.removeAttribute('aria-label');
        }
    }

    // A screen reader says a read-out's name and its text, as on the desktop,
    // or for its text what the program says is heard.
    function readout(output, text) {
        output.textContent = text;
        const heard = output.dataset.spoken || text;
        output.setAttribute(
            'aria-label', heard ? output.dataset.name + ': ' + heard : output.dataset.name);
    }

    // A scroll bar kept in hundredths is read as the number it sets, in the user's decimal mark.
    function valuetext(bar) {
        const divisor = Number(bar.dataset.divisor);
        if (!(divisor > 1)) return;
        const decimals = Math.round(Math.log10(divisor));
        bar.setAttribute('aria-valuetext', number(Number(bar.value) / divisor, decimals));
    }

    function present() {
        if (!drawing) return;
        const canvas = drawing.canvas;
        const width = Module._wavebend_width();
        const height = Module._wavebend_height();
        const area = Module._wavebend_changed() >> 2;
        let [left, top, right, bottom] = Module.HEAP32.subarray(area, area + 4);
        if (width > 0 && height > 0) {
            if (canvas.width !== width || canvas.height !== height) {
                canvas.width = width;
                canvas.height = height;
                [left, top, right, bottom] = [0, 0, width, height];
                layersdirty = true;
            }
            if (left < right && top < bottom) {
                // A view of the picture in the module's memory, made again only when that moves.
                const at = Module._wavebend_pixels();
                if (!view || view.data.buffer !== Module.HEAPU8.buffer || view.at !== at ||
                    view.image.width !== width || view.image.height !== height) {
                    const bytes =
                        new Uint8ClampedArray(Module.HEAPU8.buffer, at, width * height * 4);
                    view = {at, data: bytes, image: new ImageData(bytes, width, height)};
                }
                context.putImageData(view.image, 0, 0, left, top, right - left, bottom - top);
                if (!presented) {
                    presented = true;
                    performance.mark('first-picture');
                }
            }
        }
        if (layersdirty) paintlayers();
    }

    // A timer ticks every interval, as the desktop's does, whatever the
    // display's frame rate: a frame runs the ticks due since the frame before
    // and then puts the picture on the canvas once.
    function frame(now) {
        for (const [id, timer] of running) {
            // Behind by more than that (a hidden tab, a long pause): on from now, without a burst.
            if (now - timer.last > timer.interval + MOSTBEHIND) timer.last = now - timer.interval;
            // The same timer still: a tick may stop it or change its interval.
            while (running.get(id) === timer && now - timer.last >= timer.interval - EARLY) {
                timer.last += timer.interval;
                ticks++;
                Module._wavebend_input(id, 0);
            }
        }
        present();
        if (running.size) {
            requestAnimationFrame(frame);
        } else {
            framing = false;
        }
    }

    function fit(entry) {
        const canvas = drawing.canvas;
        const ratio = window.devicePixelRatio || 1;
        const device =
            entry && entry.devicePixelContentBoxSize && entry.devicePixelContentBoxSize[0];
        const width = device ? device.inlineSize : Math.round(canvas.clientWidth * ratio);
        const height = device ? device.blockSize : Math.round(canvas.clientHeight * ratio);
        call('wavebend_resize', width, height, ratio);
    }

    // The layers over the picture, in CSS pixels of the view each scene was made for.
    const css = ([r, g, b, a]) => `rgba(${r}, ${g}, ${b}, ${a / 255})`;
    const font = (pixels) => `${pixels}px ${FONT}`;
    const measurer = document.createElement('canvas').getContext('2d');
    const fonts = new Map();  // pixels -> { ascent, line }
    function fontof(pixels) {
        if (!fonts.has(pixels)) {
            measurer.font = font(pixels);
            const m = measurer.measureText('Hg');
            fonts.set(pixels, {
                ascent: m.fontBoundingBoxAscent,
                line: m.fontBoundingBoxAscent + m.fontBoundingBoxDescent
            });
        }
        return fonts.get(pixels);
    }
    function measure(text, pixels) {
        measurer.font = font(pixels);
        return {width: measurer.measureText(text).width, height: fontof(pixels).line};
    }

    function pen(g, {paint, width, dash}) {
        const w = Math.max(width, 1);
        g.strokeStyle = css(paint);
        g.lineWidth = width;
        g.lineCap = 'butt';
        g.setLineDash({dashed: [4 * w, 2 * w], dashdot: [4 * w, 2 * w, w, 2 * w]}[dash] || []);
    }
    function path(g, points) {
        g.beginPath();
        for (let i = 0; i + 1 < points.length; i += 2) g.lineTo(points[i], points[i + 1]);
    }
    const painters = {
        polyline(g, item) {
            if (item.points.length < 4) return;
            path(g, item.points);
            pen(g, item.pen);
            g.stroke();
        },
        // Degrees counter-clockwise on the screen from three o'clock.
        arc(g, item) {
            if (!(item.rx >= 0 && item.ry >= 0)) return;
            const radians = (deg) => -deg * Math.PI / 180;
            g.beginPath();
            g.ellipse(
                item.centre[0], item.centre[1], item.rx, item.ry, 0, radians(item.start),
                radians(item.start + item.span), item.span > 0);
            pen(g, item.pen);
            g.stroke();
        },
        fill(g, item) {
            path(g, item.corners);
            g.closePath();
            g.fillStyle = css(item.paint);
            g.fill();
        },
        // The lines together in the middle of the box, each as tall as the font's line spacing.
        text(g, item) {
            const [left, top, width, height] = item.box;
            const outline = item.outline.width > 0 && item.outline.paint[3] > 0;
            if ((item.card[3] > 0 || outline) && width >= 0 && height >= 0) {
                g.beginPath();
                g.roundRect(left, top, width, height, item.radius);
                if (item.card[3] > 0) {
                    g.fillStyle = css(item.card);
                    g.fill();
                }
                if (outline) {
                    pen(g, item.outline);
                    g.stroke();
                }
            }
            const metrics = fontof(item.pixels);
            g.font = font(item.pixels);
            g.fillStyle = css(item.ink);
            g.textBaseline = 'alphabetic';
            g.textAlign = item.align === 'left' ? 'left' : 'center';
            // Left-aligned lines start half a line in from the box's edge, as on the desktop.
            const x = item.align === 'left' ? left + metrics.line / 2 : left + width / 2;
            let y = top + height / 2 - metrics.line * item.lines.length / 2;
            for (const words of item.lines) {
                g.fillText(words, x, y + metrics.ascent);
                y += metrics.line;
            }
        },
    };

    function paintlayers() {
        layersdirty = false;
        const {canvas, overlay} = drawing;
        const shown = layers.filter((layer) => layer && layer.scene.length);
        // Out of the page while empty: the browser would blend it over every frame of the picture.
        if (!shown.length || !canvas.width) {
            overlay.hidden = true;
            return;
        }
        overlay.hidden = false;
        if (overlay.width !== canvas.width || overlay.height !== canvas.height) {
            overlay.width = canvas.width;
            overlay.height = canvas.height;
        }
        const g = overlay.getContext('2d');
        g.setTransform(1, 0, 0, 1, 0, 0);
        g.clearRect(0, 0, overlay.width, overlay.height);
        for (const layer of shown) {
            const scale = overlay.width / layer.view.width;
            g.setTransform(scale, 0, 0, scale, 0, 0);
            for (const item of layer.scene) painters[item.type](g, item);
        }
    }

    // The picture with its layers, as copied, saved and printed.
    function composed() {
        const {canvas, overlay} = drawing;
        const copy = make('canvas', {width: canvas.width, height: canvas.height});
        const g = copy.getContext('2d');
        g.drawImage(canvas, 0, 0);
        if (!overlay.hidden) g.drawImage(overlay, 0, 0, copy.width, copy.height);
        return copy;
    }

    const number = (value, decimals) =>
        (Math.abs(value) < 0.5 * 10 ** -decimals ? 0 : value).toFixed(decimals).replace('.', mark);

    // A graph's room: whole CSS pixels within its place, so never scaled down.
    const room = (holder) => {
        const box = holder.getBoundingClientRect();
        return [Math.floor(box.width), Math.floor(box.height)];
    };

    // A graph as the desktop draws it, in an SVG as wide as its place, so that
    // its text is never under 12 px, and as tall as its place where the panel
    // gives it one; the legend beside the plot, as wide as its longest title,
    // or under it where the place is narrow.
    function drawgraph(holder, g) {
        holder.shown = g;
        holder.drawnsize = room(holder);
        const NS = 'http://www.w3.org/2000/svg';
        const svg = (tag, attributes, text) => {
            const made = document.createElementNS(NS, tag);
            for (const [key, value] of Object.entries(attributes)) made.setAttribute(key, value);
            if (text !== undefined) made.textContent = text;
            return made;
        };
        const titles = [g.shade && g.shade.title, ...g.series.map((s) => s.title)].filter(Boolean);
        const entries = titles.length;
        const legend = 46 + Math.ceil(Math.max(0, ...titles.map((t) => measure(t, 12).width)));
        const filled = getComputedStyle(holder).getPropertyValue('--fill').trim() === '1';
        const W = Math.max(200, holder.drawnsize[0]);
        // A plot of its own height may be narrower.
        const under = W - 60 - legend < (filled ? 150 : 240);
        const [left, right, top] = [60, under ? 12 : legend, 30];
        // Under the plot, the legend in as many columns as the width holds.
        const across = under ? Math.max(1, Math.floor((W - left + 16) / legend)) : 1;
        const lines = Math.ceil(entries / across);
        const bottom = 50 + (under ? 20 * lines + 8 : 0);
        const H = filled ? Math.max(200, holder.drawnsize[1]) :
                           Math.round(Math.min(420, Math.max(240, 0.6 * W))) +
                               (under ? bottom - 50 : 0);
        const [xlow, xhigh] = [g.x.low - g.x.pad, g.x.high + g.x.pad];
        const [ylow, yhigh] = [g.y.low - g.y.pad, g.y.high + g.y.pad];
        const x = (v) => left + (W - left - right) * (v - xlow) / (xhigh - xlow);
        const y = (v) => top + (H - top - bottom) * (yhigh - v) / (yhigh - ylow);
        const dashes = (p) => ({dashed: '5 4', dashdot: '6 3 1.5 3'}[p.dash] || 'none');
        const stroke = (p) => ({
            stroke: css(p.paint),
            'stroke-width': p.width,
            'stroke-dasharray': dashes(p),
            fill: 'none'
        });
        const out = svg('svg', {
            viewBox: `0 0 ${W} ${H}`,
            width: W,
            height: H,
            role: 'img',
            'font-size': 12,
            'aria-label': holder.getAttribute('aria-label') || ''
        });
        // Object.assign, not spread: the translators' tools read this script too.
        const upright = (at, attributes) =>
            svg('line', Object.assign({x1: at, x2: at, y1: y(yhigh), y2: y(ylow)}, attributes));
        const level = (at, attributes) =>
            svg('line', Object.assign({x1: x(xlow), x2: x(xhigh), y1: at, y2: at}, attributes));
        // Labelled ticks from the labelled range's foot, unlabelled lines between.
        const ticks = (axis, place, line, label) => {
            if (!(axis.tick > 0)) return;
            const steps = Math.round((axis.high - axis.low) / axis.tick + 1e-9);
            for (let i = 0; i <= steps; i++) {
                const value = axis.low + i * axis.tick;
                for (let k = 1; i < steps && k <= axis.minor; k++) {
                    out.append(
                        line(place(value + k * axis.tick / (axis.minor + 1)), {stroke: '#eee'}));
                }
                out.append(
                    line(place(value), {stroke: '#d4d4d4'}),
                    label(place(value), number(value, axis.decimals)));
            }
        };
        ticks(
            g.x, x, upright,
            (at, text) => svg('text', {x: at, y: y(ylow) + 16, 'text-anchor': 'middle'}, text));
        ticks(
            g.y, y, level,
            (at, text) => svg('text', {x: left - 6, y: at + 4, 'text-anchor': 'end'}, text));
        const clip = svg('clipPath', {id: holder.id + '-plot'});
        clip.append(
            svg('rect', {x: left, y: top, width: W - left - right, height: H - top - bottom}));
        out.append(clip);
        const plotted = svg('g', {'clip-path': `url(#${holder.id}-plot)`});
        if (g.shade) {
            const from = x(Math.max(g.shade.from, xlow));
            plotted.append(svg('rect', {
                x: from,
                y: top,
                width: Math.max(0, x(xhigh) - from),
                height: H - top - bottom,
                fill: css(g.shade.paint),
                'data-name': g.shade.name
            }));
        }
        for (const s of g.series) {
            if (s.dots) {
                for (let i = 0; i + 1 < s.points.length; i += 2) {
                    plotted.append(svg('circle', {
                        cx: x(s.points[i]),
                        cy: y(s.points[i + 1]),
                        r: Math.max(2, 1.5 * s.pen.width),
                        fill: css(s.pen.paint),
                        'data-name': s.name
                    }));
                }
                continue;
            }
            const points = [];
            for (let i = 0; i + 1 < s.points.length; i += 2) {
                points.push(`${x(s.points[i]).toFixed(2)},${y(s.points[i + 1]).toFixed(2)}`);
            }
            plotted.append(
                svg('polyline',
                    Object.assign({points: points.join(' '), 'data-name': s.name}, stroke(s.pen))));
        }
        for (const m of g.markers) {
            plotted.append(upright(x(m.x), Object.assign({'data-name': m.name}, stroke(m.pen))));
            out.append(
                svg('text', {
                    x: x(m.x) + (m.labelleft ? -3 : 3),
                    y: top - 8,
                    fill: css(m.pen.paint),
                    'text-anchor': m.labelleft ? 'end' : 'start'
                },
                    m.label));
        }
        if (g.cursor !== null) {
            plotted.append(
                upright(x(g.cursor), {stroke: '#000', 'stroke-width': 1, 'data-name': 'cursor'}));
        }
        out.append(plotted, svg('rect', {
                       x: left,
                       y: top,
                       width: W - left - right,
                       height: H - top - bottom,
                       fill: 'none',
                       stroke: '#555'
                   }));
        // The legend: the shaded range first, then the series in their order.
        let place = 0;
        const entry = (swatch, title) => {
            const [at, row] = under ?
                [left + (place % across) * legend, H - 20 * lines + 20 * Math.floor(place / across)] :
                [W - right + 10, top + 10 + 20 * place];
            out.append(swatch(at, row), svg('text', {x: at + 30, y: row + 4}, title));
            place++;
        };
        if (g.shade) {
            entry(
                (at, row) => svg('rect', {
                    x: at,
                    y: row - 6,
                    width: 24,
                    height: 12,
                    fill: css(g.shade.paint),
                    stroke: '#5a5a5a'
                }),
                g.shade.title);
        }
        for (const s of g.series.filter((s) => s.title)) {
            // Points stand for themselves in the legend too.
            entry(
                (at, row) => s.dots ? svg('circle', {
                    cx: at + 12,
                    cy: row,
                    r: Math.max(2, 1.5 * s.pen.width),
                    fill: css(s.pen.paint)
                }) :
                                      svg('line',
                                          Object.assign({x1: at, x2: at + 24, y1: row, y2: row},
                                                        stroke(s.pen))),
                s.title);
        }
        out.append(svg(
            'text',
            {x: x((xlow + xhigh) / 2), y: y(ylow) + 40, 'text-anchor': 'middle', 'font-size': 13},
            g.x.title));
        const middle = y((ylow + yhigh) / 2);
        out.append(
            svg('text', {
                x: 16,
                y: middle,
                'text-anchor': 'middle',
                'font-size': 13,
                transform: `rotate(-90 16 ${middle})`
            },
                g.y.title));
        holder.replaceChildren(out);
    }

    // A real table: the heading row's cells and each row's first cell are headings.
    function drawtable(table, t) {
        const corner = make('th', {scope: 'col'}, t.corner);
        // Never empty for a screen reader: the table's own name stands there.
        if (!t.corner)
            corner.append(make(
                'span', {className: 'visually-hidden'}, table.getAttribute('aria-label') || ''));
        const head = make('tr', {}, corner, ...t.columns.map((c) => make('th', {scope: 'col'}, c)));
        const rows = t.rows.map(
            (row) => make(
                'tr', {}, make('th', {scope: 'row'}, row.heading),
                ...row.cells.map((cell) => make('td', {}, cell))));
        table.replaceChildren(make('thead', {}, head), make('tbody', {}, ...rows));
    }

    function menubar(section, accessible) {
        const bar = make('div', {role: 'menubar', 'aria-label': accessible});
        bar.addEventListener('keydown', (event) => {
            const items = [...bar.querySelectorAll('[role=menuitem]')];
            const at = items.indexOf(document.activeElement);
            const to =
                {ArrowRight: at + 1, ArrowLeft: at - 1, Home: 0, End: items.length - 1}[event.key];
            if (to === undefined || at < 0) return;
            event.preventDefault();
            const next = items[(to + items.length) % items.length];
            items.forEach((item) => item.tabIndex = item === next ? 0 : -1);
            next.focus();
        });
        bars().prepend(bar);
        return bar;
    }

    function picture(section) {
        const body = make('div', {className: 'picture'});
        const canvas = make('canvas', {id: 'canvas', role: 'img'});
        const overlay = make('canvas', {id: 'layers', hidden: true, 'aria-hidden': 'true'});
        const said = make('span', {id: 'picturedescription', className: 'visually-hidden'});
        canvas.setAttribute('aria-describedby', said.id);
        // Straight to the screen where the browser can: the whole picture changes every frame.
        context = canvas.getContext('2d', {alpha: false, desynchronized: true});
        body.append(canvas, overlay, said);
        const printout = make('div', {className: 'printout'});
        section.append(body, printout);
        drawing = {section, canvas, overlay, said, printout};
        const observer = new ResizeObserver((entries) => fit(entries[0]));
        try {
            observer.observe(canvas, {box: 'device-pixel-content-box'});
        } catch (error) {
            observer.observe(canvas);
        }
    }

    // Where a window's next control goes: the program's own in a group, a
    // feature's after them in a group of their own; a panel's in its rows.
    function place(w, kind, node) {
        if (w.type !== 'form') {
            (w.row || w.body).append(node);
            return;
        }
        const own = ['checkbox', 'label', 'scrollbar', 'textbox'].includes(kind);
        const group = own && !w.lessons ? 'own' : 'lessons';
        if (!w[group]) w[group] = w.body.appendChild(make('div', {className: group}));
        w[group].append(node);
    }

    // A scroll bar with no caption just before it shows its name above it.
    function caption(bar) {
        let before = bar.previousElementSibling;
        while (before && before.dataset.note !== undefined) before = before.previousElementSibling;
        if (before && before.matches('.caption')) return;
        const label = make('label', {className: 'caption', htmlFor: bar.id, 'data-named': ''});
        label.textContent = bar.getAttribute('aria-label') || '';
        bar.before(label);
    }

    // The picture's commands, in a row of buttons beside its menu.
    function commandsrow() {
        if (!drawing.commands) {
            drawing.commands = make('div', {className: 'commands'});
            bars().append(drawing.commands);
        }
        return drawing.commands;
    }

    // The row under the picture's title that holds its menu and its commands.
    function bars() {
        const section = drawing.section;
        let row = section.querySelector(':scope > .bars');
        if (!row) {
            row = make('div', {className: 'bars'});
            section.querySelector(':scope > .title').after(row);
        }
        return row;
    }

    // Keys as a keyboard writes them: "F11", "Ctrl+S", ".", "Left".
    const KEYS =
        {ArrowLeft: 'Left', ArrowRight: 'Right', ArrowUp: 'Up', ArrowDown: 'Down', ' ': 'Space'};
    const keyof = (key) => key.length === 1 ? key.toUpperCase() : key;
    function keysof(event) {
        const parts = [];
        if (event.ctrlKey || event.metaKey) parts.push('Ctrl');
        if (event.altKey) parts.push('Alt');
        if (event.shiftKey && event.key.length !== 1) parts.push('Shift');
        return [...parts, KEYS[event.key] || keyof(event.key)].join('+');
    }
    const fullscreen = () => drawing && document.fullscreenElement === drawing.section;
    // In a text entry the keys are the user's text.
    function typing() {
        const focused = document.activeElement;
        return focused &&
            (focused.isContentEditable || focused.tagName === 'TEXTAREA' ||
             (focused.tagName === 'INPUT' &&
              ['text', 'search', 'email', 'url', 'number'].includes(focused.type)));
    }

    // Each control kind: its element, and what it hands back to the program.
    const controls = {
        checkbox(m) {
            const box = make('input', {type: 'checkbox'});
            named(box, m.identity);
            box.addEventListener('change', () => input(m.id, box.checked ? 1 : 0));
            return {node: box, outer: make('div', {className: 'row'}, box)};
        },
        label(m, w) {
            const last = w.own && w.own.lastElementChild;
            // A caption made just after a check box is that box's caption.
            if (w.type === 'form' && last && last.matches('.row') && !last.querySelector('label')) {
                const label = make(
                    'label', {id: m.identity.name, htmlFor: last.querySelector('input').id},
                    m.text);
                last.append(label);
                return {node: label, placed: true};
            }
            const output = make(
                'output',
                {id: m.identity.name, className: m.windowbackground ? 'windowbackground' : ''});
            output.dataset.name = m.identity.accessible;
            readout(output, m.text);
            return {node: output};
        },
        scrollbar(m) {
            const bar = make('input', {
                type: 'range',
                min: m.min,
                max: m.max,
                step: m.small,
                value: m.value,
                'data-divisor': m.divisor
            });
            named(bar, m.identity);
            valuetext(bar);
            bar.addEventListener('input', () => input(m.id, Number(bar.value)));
            bar.addEventListener('keydown', (event) => {
                const by = {PageUp: m.large, PageDown: -m.large}[event.key];
                if (by === undefined) return;
                event.preventDefault();
                input(m.id, Number(bar.value) + by);
            });
            return {node: bar};
        },
        // Read only, as on the desktop: in the tab order, where a screen
        // reader reaches it, but no place to type.
        textbox(m) {
            const box = make('input', {type: 'text', readOnly: true});
            named(box, m.identity);
            return {node: box};
        },
        caption(
            m) { return {node: make('div', {className: 'caption', id: m.identity.name}, m.text)}; },
        toggle(m) {
            const box = make('input', {type: 'checkbox'});
            named(box, m.identity);
            box.addEventListener('change', () => input(m.id, box.checked ? 1 : 0));
            const label = make('label', {id: m.caption.name, htmlFor: box.id});
            return {node: box, label, outer: make('div', {className: 'row'}, box, label)};
        },
        button(m) {
            const button = make('button', {type: 'button'});
            named(button, m.identity);
            button.addEventListener('click', () => input(m.id));
            return {node: button};
        },
        list(m) {
            const list = make('select');
            named(list, m.identity);
            list.addEventListener('change', () => input(m.id, list.selectedIndex));
            return {node: list};
        },
        choice(m) {
            const group = make('div', {className: 'row', role: 'radiogroup'});
            named(group, m.identity);
            const captions = [];
            const radios = m.options.map((option, index) => {
                const radio =
                    make('input', {type: 'radio', name: m.identity.name, id: option.name});
                radio.addEventListener('change', () => radio.checked && input(m.id, index));
                group.append(
                    make('label', {className: 'radio'}, radio, captions[index] = make('span')));
                describe(radio, option.description);
                return radio;
            });
            return {node: group, radios, captions};
        },
        entry(m) {
            const entry = make('input', {type: 'text'});
            named(entry, m.identity);
            entry.addEventListener('keydown', (event) => {
                if (event.key === 'Enter') typed(m.id, entry.value);
            });
            return {node: entry};
        },
        table(m) {
            const table = make('table', {className: 'grid'});
            named(table, m.identity);
            table.addEventListener('click', (event) => {
                const row = event.target.closest('tbody tr');
                if (row) input(m.id, row.sectionRowIndex);
            });
            return {node: table};
        },
        graph(m) {
            const holder = make('div', {className: 'graph'});
            named(holder, m.identity);
            new ResizeObserver(() => {
                const [width, height] = holder.drawnsize || [];
                const [nowwidth, nowheight] = room(holder);
                if (holder.shown &&
                    (nowwidth !== width ||
                     (nowheight !== height && holder.querySelector('svg') &&
                      getComputedStyle(holder.querySelector('svg')).position === 'absolute')))
                    drawgraph(holder, holder.shown);
            }).observe(holder);
            return {node: holder};
        },
        menu(m, w) {
            const bar =
                w.section.querySelector('[role=menubar]') || menubar(w.section, w.accessible);
            const item = make(
                'button', {
                    type: 'button',
                    role: 'menuitem',
                    title: m.identity.description,
                    tabIndex: bar.querySelector('[role=menuitem]') ? -1 : 0
                },
                m.caption);
            named(item, m.identity);
            item.addEventListener('click', () => input(m.id));
            bar.append(item);
            return {node: item, placed: true};
        },
        // A button in the commands row when it has a caption and no control of
        // that name stands for it already; its keys either way.
        command(m) {
            const keys = m.keys.split('+').map(keyof).join('+');
            commands.push({id: m.id, keys, fullscreenkeys: m.fullscreenkeys});
            if (!m.caption || document.getElementById(m.identity.name))
                return {node: null, placed: true};
            const button = make('button', {type: 'button', title: m.keys}, m.caption);
            named(button, m.identity);
            if (m.checkable) button.setAttribute('aria-pressed', 'false');
            button.addEventListener('click', () => input(m.id));
            commandsrow().append(button);
            return {node: button, placed: true};
        },
    };

    const ops = {
        window(m) {
            const {name, accessible, description} = m.identity;
            const kind = {drawing: 'drawing', form: 'form', panel: 'sheet'}[m.kind];
            const section = make('section', {
                className: 'panel ' + kind,
                id: name,
                hidden: true,
                'aria-labelledby': name + '-title'
            });
            const words = make('span');
            // The picture's window heads the page.
            const title =
                make(m.kind === 'drawing' ? 'h1' : 'h2', {id: name + '-title', className: 'title'}, words);
            section.append(title);
            describe(title, description);
            const w = {kind: 'window', type: m.kind, section, words, accessible};
            if (m.kind === 'drawing') {
                picture(section);
            } else {
                w.body = section.appendChild(make('div', {className: 'controls'}));
                if (m.kind === 'panel') w.row = w.body.appendChild(make('div', {className: 'row'}));
            }
            if (m.kind === 'panel') {
                const close = make('button', {type: 'button', className: 'close'}, '×');
                language.show(close, 'aria-label', translatable('web', 'ΚΛΕΙΣΙΜΟ'));
                close.addEventListener('click', () => input(m.id));
                title.append(close);
            }
            // The picture and the panels in a column beside the controls, as on the desktop.
            if (m.kind === 'form') {
                panels.append(section);
            } else {
                if (!column.isConnected) panels.prepend(column);
                column.append(section);
            }
            elements.set(m.id, w);
        },
        control(m) {
            const w = elements.get(m.window);
            const made = controls[m.kind](m, w);
            if (made.node && !made.placed) {
                place(w, m.kind, made.outer || made.node);
                describe(made.node, m.identity.description);
                if (m.kind === 'scrollbar') caption(made.node);
            }
            elements.set(m.id, Object.assign({kind: m.kind, outer: made.outer || made.node}, made));
        },
        textsize(m) { elements.get(m.id).section.style.fontSize = m.pixels + 'px'; },
        newrow(m) {
            const w = elements.get(m.id);
            w.row = w.body.appendChild(make('div', {className: 'row'}));
        },
        text(m) {
            const e = elements.get(m.id);
            if (!e || (!e.node && e.kind !== 'window')) return;
            if (e.kind === 'window') {
                e.words.textContent = m.text;
            } else if (e.kind === 'toggle') {
                e.label.textContent = m.text;
            } else if (e.node instanceof HTMLInputElement) {
                e.node.value = m.text;
            } else if (e.node.dataset.name !== undefined) {
                readout(e.node, m.text);
            } else {
                e.node.textContent = m.text;
                if (e.node.tagName === 'BUTTON') spoken(e.node);
            }
        },
        visible(m) {
            const e = elements.get(m.id);
            (e.kind === 'window' ? e.section : e.outer).hidden = !m.on;
        },
        // The language changed: what a screen reader says of a window or a
        // control, the window's own first: two windows may have controls of one name.
        identity(m) {
            const {name, accessible, description} = m.identity;
            const w = elements.get(m.id);
            const own = w && w.section &&
                (w.section.id === name ? w.section : w.section.querySelector('#' + CSS.escape(name)));
            const element = own || document.getElementById(name);
            if (!element) return;
            let said = element;
            if (element.matches('section')) {
                said = element.querySelector(':scope > .title');
                for (const w of elements.values())
                    if (w.section === element) w.accessible = accessible;
                const bar = element.querySelector('[role=menubar]');
                if (bar) bar.setAttribute('aria-label', accessible);
            } else if (element.dataset.name !== undefined) {
                element.dataset.name = accessible;
                readout(element, element.textContent);
            } else if (element.tagName === 'BUTTON') {
                element.dataset.accessible = accessible;
                spoken(element);
                if (element.matches('[role=menuitem]')) element.title = description;
            } else if (element.matches('label')) {
                return;
            } else if (element.matches('div.caption')) {
                // Words on the page say themselves: a name on a plain block is
                // one no screen reader says.
            } else if (accessible) {
                element.setAttribute('aria-label', accessible);
                for (const label of element.labels || []) {
                    if (label.dataset.named !== undefined) label.textContent = accessible;
                }
            }
            describe(said, description);
        },
        spoken(m) {
            const node = elements.get(m.id).node;
            node.dataset.spoken = m.text;
            readout(node, node.textContent);
        },
        value(m) {
            const bar = elements.get(m.id).node;
            bar.value = m.value;
            valuetext(bar);
        },
        checked(m) {
            const e = elements.get(m.id);
            if (!e.node) return;
            if (e.kind === 'command') {
                e.node.setAttribute('aria-pressed', String(m.on));
            } else {
                e.node.checked = m.on;
            }
        },
        enabled(m) { elements.get(m.id).node.disabled = !m.on; },
        current(m) {
            const e = elements.get(m.id);
            if (e.kind === 'choice') {
                if (e.radios[m.index]) e.radios[m.index].checked = true;
            } else {
                e.node.selectedIndex = m.index;
            }
        },
        items(m) {
            const e = elements.get(m.id);
            if (e.kind === 'choice') {
                e.captions.forEach((caption, index) => caption.textContent = m.items[index] || '');
            } else {
                e.node.replaceChildren(
                    ...m.items.map((item, index) => make('option', {value: index}, item)));
            }
        },
        table(m) { drawtable(elements.get(m.id).node, m.table); },
        graph(m) { drawgraph(elements.get(m.id).node, m.graph); },
        timer(m) {
            if (m.on) {
                const last = running.has(m.id) ? running.get(m.id).last : -Infinity;
                running.set(m.id, {interval: m.interval, last});
            } else {
                running.delete(m.id);
            }
            if (running.size && !framing) {
                framing = true;
                requestAnimationFrame(frame);
            }
        },
        layer(m) {
            layers[m.index] = {view: m.view, scene: m.scene};
            layersdirty = true;
        },
        describe(m) { drawing.said.textContent = m.text; },
        fullscreen(m) {
            if (m.on && !fullscreen()) {
                drawing.section.requestFullscreen().catch(() => call('wavebend_fullscreen', 0));
            } else if (!m.on && fullscreen()) {
                document.exitFullscreen().catch(() => {});
            }
        },
        copy() {
            // Where the browser lets a page write pictures to the clipboard.
            if (!navigator.clipboard || !window.ClipboardItem) return;
            const png = new Promise((done) => composed().toBlob(done, 'image/png'));
            navigator.clipboard.write([new ClipboardItem({'image/png': png})]).catch(() => {});
        },
        save() {
            composed().toBlob((blob) => {
                const link =
                    make('a', {href: URL.createObjectURL(blob), download: document.title + '.png'});
                document.body.append(link);
                link.click();
                link.remove();
                setTimeout(() => URL.revokeObjectURL(link.href), 10000);
            }, 'image/png');
        },
        // The printout goes under the picture, and shows only on paper.
        print(m) {
            drawing.printout.replaceChildren(
                ...m.lines.map((line) => make('p', {}, line)), ...m.tables.map((t) => {
                    const table = make('table', {className: 'grid'});
                    drawtable(table, t);
                    return table;
                }));
            m.graphs.forEach((g, index) => {
                const holder = make('div', {className: 'graph', id: 'printgraph' + index});
                drawing.printout.append(holder);
                drawgraph(holder, g);
            });
            if (quietprint) return;
            printing = true;
            try {
                window.print();
            } finally {
                printing = false;
            }
        },
        // A lesson's set-up asks for a language.
        speak(m) { language.speak(m.language); },
        copytext(m) {
            const focused = document.activeElement;
            // Where the browser has no clipboard for the page: the old way.
            const fallback = () => {
                const area = make('textarea', {value: m.text});
                document.body.append(area);
                area.select();
                try {
                    document.execCommand('copy');
                } finally {
                    area.remove();
                    if (focused) focused.focus();
                }
            };
            if (navigator.clipboard && navigator.clipboard.writeText) {
                navigator.clipboard.writeText(m.text).catch(fallback);
            } else {
                fallback();
            }
        },
        savetext(m) { download(new Blob([m.text], {type: m.type + ';charset=utf-8'}), m.name); },
        // The QR code large, the link under it.
        code(m) {
            let dialog = documents.get(m.identity.name);
            if (!dialog) {
                const close = make('button', {type: 'button', className: 'close'});
                language.show(close, 'textContent', translatable('web', 'ΚΛΕΙΣΙΜΟ'));
                close.addEventListener('click', () => dialog.close());
                dialog = make(
                    'dialog', {className: 'document code', 'data-document': m.identity.name}, close,
                    make('h2'), make('div', {className: 'qr'}), make('p', {className: 'link'}));
                document.body.append(dialog);
                documents.set(m.identity.name, dialog);
            }
            dialog.setAttribute('aria-label', m.identity.accessible || m.title);
            dialog.querySelector('h2').textContent = m.title;
            try {
                dialog.querySelector('.qr').replaceChildren(qrsvg(m.text));
            } catch (error) {
                // Longer than any QR code holds: the link alone.
                dialog.querySelector('.qr').replaceChildren();
            }
            dialog.querySelector('.link').textContent = m.text;
            if (!dialog.open) dialog.showModal();
        },
        remember(m) {
            try {
                localStorage.setItem(KEEP + m.key, m.value);
            } catch (error) {
                // A browser that keeps nothing for files: remembered for this visit.
            }
        },
        document(m) {
            let dialog = documents.get(m.identity.name);
            // New contents for a document never shown: nothing to renew.
            if (!dialog && !m.show) return;
            if (!dialog) {
                const close = make('button', {type: 'button', className: 'close'});
                language.show(close, 'textContent', translatable('web', 'ΚΛΕΙΣΙΜΟ'));
                close.addEventListener('click', () => dialog.close());
                dialog = make(
                    'dialog', {className: 'document', 'data-document': m.identity.name}, close,
                    make('h2'), make('div', {role: 'document'}));
                document.body.append(dialog);
                documents.set(m.identity.name, dialog);
            }
            dialog.setAttribute('aria-label', m.identity.accessible || m.title);
            dialog.querySelector(':scope > h2').textContent = m.title;
            // The program's own HTML: headings, paragraphs, lists, emphasis and code;
            // its headings under the dialog's, in their order, no level left out.
            const body = dialog.querySelector('[role=document]');
            body.innerHTML = m.html;
            const headings = [...body.querySelectorAll('h1, h2, h3, h4, h5, h6')];
            const levels = [...new Set(headings.map((h) => h.tagName))].sort();
            for (const heading of headings) {
                const level = Math.min(6, 2 + levels.indexOf(heading.tagName));
                const made = document.createElement('h' + level);
                made.append(...heading.childNodes);
                heading.replaceWith(made);
            }
            if (m.show && !dialog.open) dialog.showModal();
        },
        end() {
            running.clear();
            document.getElementById('ending').hidden = false;
            panels.inert = true;
            document.getElementById('again').focus();
        },
    };

    function receive(text) {
        const m = JSON.parse(text);
        ops[m.op](m);
    }

    const decimalmark = () => {
        const part = new Intl.NumberFormat(navigator.language)
                         .formatToParts(1.5)
                         .find((p) => p.type === 'decimal');
        return part ? part.value : '.';
    };

    function trace(script) {
        const status = withtext(script, (at, length) => Module._wavebend_trace(at, length));
        const output =
            Module.UTF8ToString(Module._wavebend_traced(), Module._wavebend_tracedlength());
        Module._wavebend_tracedread();
        if (status !== 0) throw new Error(output);
        return output;
    }

    // The commands' keys, anywhere but in a text entry; keys for full screen only there.
    document.addEventListener('keydown', (event) => {
        if (event.defaultPrevented || !document.getElementById('ending').hidden || typing()) return;
        const keys = keysof(event);
        // A letter of another alphabet as the Latin one on its key: K for Κ.
        const latin = /^Key[A-Z]$/.test(event.code || '') && !/^[A-Za-z]$/.test(event.key) ?
            keys.replace(/[^+]+$/, event.code.slice(3)) :
            keys;
        const command = commands.find(
            (c) => (c.keys === keys || c.keys === latin) && (!c.fullscreenkeys || fullscreen()));
        if (!command) return;
        // Text the user has chosen is theirs to copy.
        if (keys === 'Ctrl+C' && String(getSelection())) return;
        event.preventDefault();
        input(command.id);
    });
    // However the picture left the screen: the program hears of it.
    document.addEventListener('fullscreenchange', () => {
        if (drawing) call('wavebend_fullscreen', fullscreen() ? 1 : 0);
    });
    // The browser's own printing prints what the command on its key would.
    window.addEventListener('beforeprint', () => {
        const command = commands.find((c) => c.keys === 'Ctrl+P');
        if (printing || !command) return;
        quietprint = true;
        try {
            input(command.id);
        } finally {
            quietprint = false;
        }
    });
    document.getElementById('again').addEventListener('click', () => location.reload());

    // What the page holds packed with gzip, in the script element of that id,
    // as the browser unpacks it: the program, and the runtime emscripten made
    // for it, which runs once this script has made the module it fills in.
    function unpacked(id, type) {
        const packed = document.getElementById(id).textContent;
        return fetch('data:application/gzip;base64,' + packed)
            .then((response) => new Response(
                      response.body.pipeThrough(new DecompressionStream('gzip')),
                      {headers: {'Content-Type': type}}));
    }
    unpacked('runtime', 'text/javascript')
        .then((response) => response.text())
        .then((runtime) => (0, eval)(runtime));

    return {
        // receive and measure for the program; what the layers show and how many
        // times the timers ticked, for tests.
        page: {receive, measure, layers: () => layers, ticks: () => ticks},
        present,
        call,
        withtext,
        // The program, unpacked by the browser and compiled as it streams in.
        instantiateWasm(imports, receive) {
            WebAssembly.instantiateStreaming(unpacked('program', 'application/wasm'), imports)
                .then((made) => receive(made.instance, made.module));
            return {};
        },
        onRuntimeInitialized() {
            mark = decimalmark();
            // Screen size as the desktop takes it: the world's proportions.
            withtext(
                mark,
                (at) => withtext(
                    kept(),
                    (keptat, length) =>
                        call('wavebend_start', screen.width, screen.height, at, keptat, length)));
            globalThis.wavebend = {trace, decimalmark: mark};
            // Read before anything rewrites it.
            let asked = location.hash.slice(1);
            try {
                asked = decodeURIComponent(asked);
            } catch (error) {
                // Left as it is: the program says what is wrong with it.
            }
            const here = location.href.split('#')[0];
            withtext(
                language.codes().map((code) => code + '\0').join(''),
                (at, length) => withtext(
                    here,
                    (hereat, herelength) =>
                        Module._wavebend_languages(at, length, hereat, herelength)));
            language.start();
            opensetup(asked);
            present();
            document.documentElement.dataset.ready = '1';
        },
    };
})();
